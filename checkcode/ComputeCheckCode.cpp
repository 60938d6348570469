#include "checkcode/ComputeCheckCode.h"

#include "matcher/MatchPattern.h"
#include "platform/rtl/CopyShort.h"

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
    CopyShort(codeBuffer + offset, text.data(), text.size());
    return offset + text.size();
}

// Bytes of a 64-bit word: all of them, every other one from the first, and the multiplier that sums them.
constexpr std::uint64_t EachByte = 0x0101'0101'0101'0101;
constexpr std::uint64_t FirstOfPairs = 0x00FF'00FF'00FF'00FF;

// Up to 12 digits weigh at most 6 x 3 x 9 + 6 x 9 = 216: below 256, so that the bytes of a word are summed
// by one multiplication.
static_assert(CodeBufferSize >= 16 && CodeLengthEAN13 <= 12 && CodeLengthEAN8 <= 12);

// GS1 check digit of the digits at the start of the buffer, weighted 3 and 1 alternately from the rightmost
// leftwards. The first 16 bytes are taken as two words: each digit's value is the low half of its byte
// ('0' to '9'), counted once and the weight-3 ones twice more; the zeros behind the prepared text add
// nothing. About 20 instructions, where 16 products widened in vectors took 60.
int Gs1CheckDigit(const char* codeBuffer, size_t count) {
    std::uint64_t words[2];
    std::memcpy(words, codeBuffer, sizeof words);
    const std::uint64_t weightThree = count % 2 == 1 ? FirstOfPairs : ~FirstOfPairs;
    auto weighted = [&](std::uint64_t word) {
        const std::uint64_t values = word & 0x0F * EachByte;
        return values + ((values & weightThree) << 1);
    };
    const auto sum = static_cast<unsigned>(((weighted(words[0]) + weighted(words[1])) * EachByte) >> 56);
    const unsigned rest = sum % 10;
    return rest == 0 ? 0 : static_cast<int>(10 - rest);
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

// The check character of a prepared text that fits its pattern.
TCheckError CheckCharacter(const char* codeBuffer, size_t length, TCheckRule rule, char& check) {
    switch (rule) {
        case crGS1:
            check = static_cast<char>('0' + Gs1CheckDigit(codeBuffer, length));
            return ceNone;
        case crModulo43: {
            int value = 0;
            const TCheckError error = Mod43CheckValue(codeBuffer, length, value);
            if (error == ceNone)
                check = Code39Chars[value];
            return error;
        }
    }
    return ceNoValue;
}

// The prepared text with its check character appended. The string is made from a copy of a fixed 15 bytes
// of the buffer, which it holds in itself, and then cut or lengthened, so that no copy of a run-time size
// is called; the check character goes into the string, as a byte stored into the buffer just before the
// copy would hold the copy up until it is written (a store forwarding stall).
AnsiString ResultText(const char* codeBuffer, size_t length, char check) {
    constexpr size_t ShortLength = 15;
    AnsiString result(codeBuffer, ShortLength);
    if (length + 1 > ShortLength)
        result.append(codeBuffer + ShortLength, length + 1 - ShortLength);
    else
        result.erase(length + 1);
    result[length] = check;
    return result;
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
    char check = '\0';
    if (MatchPattern(CodeBuffer, entry.Pattern) == mpNoMatch)
        error = ceNoMatch;
    else
        error = CheckCharacter(CodeBuffer, length, entry.CheckRule, check);
    if (error != ceNone)
        return InvalidCodeMark;
    return ResultText(CodeBuffer, length, check);
}
