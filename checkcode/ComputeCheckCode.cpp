#include "checkcode/ComputeCheckCode.h"

#include "matcher/MatchPattern.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr int NoValue = -1;

constexpr std::array<signed char, 256> MakeCode39Values() {
    std::array<signed char, 256> values{};
    values.fill(NoValue);
    for (int index = 0; Code39Chars[index] != '\0'; ++index)
        values[static_cast<unsigned char>(Code39Chars[index])] = static_cast<signed char>(index);
    return values;
}

// The value of each byte in Code39Chars, looked up by the exact byte; NoValue for every other byte.
constexpr std::array<signed char, 256> Code39Values = MakeCode39Values();

constexpr std::size_t CodeBufferWords = CodeBufferSize / 8;
static_assert(CodeBufferWords * 8 + 1 == CodeBufferSize);

// Zeroes the buffer with one store per 8 bytes. The compiler turns "= {}" into a block clear (rep stos)
// whose start-up costs more than the rest of the set-up: 19.8 against 5.7 ns a clear in one interleaved run
// of bench_checkcode (ClearWithBraces, ClearWithWordStores), where an EAN-13 computation takes 60 ns.
template <std::size_t... Word>
void ZeroCodeBuffer(char* codeBuffer, std::index_sequence<Word...>) {
    constexpr std::uint64_t zero = 0;
    (std::memcpy(codeBuffer + 8 * Word, &zero, 8), ...);
    codeBuffer[CodeBufferSize - 1] = '\0';
}

// Copies the template, then the code text right-aligned over it; returns the prepared length.
size_t PrepareCode(char* codeBuffer, const TCodeTemplate& codeTemplate, const AnsiString& text) {
    const size_t offset = codeTemplate.Length > text.size() ? codeTemplate.Length - text.size() : 0;
    // The padding NULs land on zeros.
    std::memcpy(codeBuffer, codeTemplate.Bytes, sizeof codeTemplate.Bytes);
    // The text's NUL is not copied: the zeros behind the template already end the prepared text there.
    std::memcpy(codeBuffer + offset, text.data(), text.size());
    return offset + text.size();
}

// GS1 check digit: weights 3 and 1 alternate from the rightmost data digit leftwards, so the digits are
// taken in pairs from the right, a weight-3 digit and a weight-1 digit.
int Gs1CheckDigit(const char* digits, size_t count) {
    int threes = 0;
    int ones = 0;
    size_t i = count;
    for (; i >= 2; i -= 2) {
        threes += digits[i - 1] - '0';
        ones += digits[i - 2] - '0';
    }
    if (i == 1)
        threes += digits[0] - '0';
    const int sum = 3 * threes + ones;
    return (10 - sum % 10) % 10;
}

// Sum of the Code 39 values modulo 43; ceNoValue at the first character without a value.
TCheckError Mod43CheckValue(const char* text, size_t length, int& value) {
    int sum = 0;
    for (size_t i = 0; i < length; ++i) {
        const int charValue = Code39Values[static_cast<unsigned char>(text[i])];
        if (charValue == NoValue)
            return ceNoValue;
        sum += charValue;
    }
    value = sum % 43;
    return ceNone;
}

// Appends the check character to a prepared text that fits its pattern.
TCheckError AppendCheckCharacter(char* codeBuffer, size_t length, TCheckRule rule) {
    switch (rule) {
        case crGS1:
            codeBuffer[length] = static_cast<char>('0' + Gs1CheckDigit(codeBuffer, length));
            return ceNone;
        case crModulo43: {
            int value = 0;
            const TCheckError error = Mod43CheckValue(codeBuffer, length, value);
            if (error == ceNone)
                codeBuffer[length] = Code39Chars[value];
            return error;
        }
    }
    return ceNoValue;
}

}  // namespace

AnsiString ComputeCheckCode(AnsiString text, TSymbology symbology) {
    if (text.empty())
        return AnsiString();
    if (!IsSymbology(symbology))
        return InvalidCodeMark;
    const TSymbologyEntry& entry = SymbologyTable[symbology];
    // An over-long text never reaches the buffer. A NUL in the text needs no test of its own: it ends the
    // prepared text early, which no EAN pattern takes, and has no Code 39 value.
    if (text.size() > static_cast<size_t>(entry.CodeLength))
        return InvalidCodeMark;

    char CodeBuffer[CodeBufferSize];
    ZeroCodeBuffer(CodeBuffer, std::make_index_sequence<CodeBufferWords>{});
    const size_t length = PrepareCode(CodeBuffer, entry.Template, text);
    TCheckError error = ceNone;
    if (MatchPattern(CodeBuffer, entry.Pattern) == mpNoMatch)
        error = ceNoMatch;
    else
        error = AppendCheckCharacter(CodeBuffer, length, entry.CheckRule);
    if (error != ceNone)
        return InvalidCodeMark;
    // The prepared text and its check character; the rest of the buffer is zero.
    return AnsiString(CodeBuffer, length + 1);
}
