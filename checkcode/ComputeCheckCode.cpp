#include "checkcode/ComputeCheckCode.h"

#include "matcher/MatchPattern.h"
#include "matcher/TextBlock.h"
#include "platform/rtl/CopyShort.h"

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The bytes of the buffer that any read reaches: the prepared text of at most 15 characters and its NUL,
// and the matcher's 16-byte block reads from any position up to that NUL. Only these are cleared: the 225
// zeros behind them, which nothing reads, were 15 more vector stores a line and a third of this function's
// samples in a profile of the conversion.
constexpr std::size_t ReadReach = 32;
static_assert(CodeLengthCode39 + 1 <= 16 && 16 + TTextBlock::Size <= ReadReach && ReadReach <= CodeBufferSize);

// Stores 16 bytes with one move.
void StoreBlock(char* to, const TShortBytes& bytes) {
#if defined(__SSE2__)
    const __m128i block = _mm_set_epi64x(static_cast<long long>(bytes.High), static_cast<long long>(bytes.Low));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
#else
    std::memcpy(to, &bytes.Low, 8);
    std::memcpy(to + 8, &bytes.High, 8);
#endif
}

// The bytes moved up by count places, count below 16; zeros come in below.
TShortBytes MovedUp(const TShortBytes& bytes, std::size_t count) {
    if (count == 0)
        return bytes;
    if (count >= 8)
        return {0, bytes.Low << (8 * (count - 8))};
    return {bytes.Low << (8 * count), bytes.High << (8 * count) | bytes.Low >> (64 - 8 * count)};
}

// The first count bytes, count below 16; zeros above them.
TShortBytes FirstBytes(const TShortBytes& bytes, std::size_t count) {
    auto lowBytes = [](std::uint64_t word, std::size_t kept) { return word & ((std::uint64_t{1} << (8 * kept)) - 1); };
    if (count >= 8)
        return {bytes.Low, lowBytes(bytes.High, count - 8)};
    return {lowBytes(bytes.Low, count), 0};
}

// The prepared text: the template, then the code text right-aligned over it. Built in registers and
// stored with one move, from which the matcher's block read of it is served.
struct TPrepared {
    TShortBytes Bytes;
    size_t Length;
};

TPrepared PrepareCode(char* codeBuffer, const TCodeTemplate& codeTemplate, const AnsiString& text) {
    const size_t offset = codeTemplate.Length > text.size() ? codeTemplate.Length - text.size() : 0;
    const TShortBytes templateBytes = LoadShort(codeTemplate.Bytes, sizeof codeTemplate.Bytes);
    // The template in front of the text; the text's NUL is not needed, the zeros above it end the text.
    const TShortBytes front = FirstBytes(templateBytes, offset);
    const TShortBytes moved = MovedUp(LoadShort(text.data(), text.size()), offset);
    const TPrepared prepared{{front.Low | moved.Low, front.High | moved.High}, offset + text.size()};
    StoreBlock(codeBuffer, prepared.Bytes);
    return prepared;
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

// The prepared text with its check character appended. The string is made at the fixed 15 bytes that it
// holds in itself and then cut or lengthened, so that no copy of a run-time size is called; its bytes are
// then stored from the registers in the pieces in which the writer reads them.
AnsiString ResultText(const TPrepared& prepared, char check) {
    constexpr size_t ShortLength = 15;
    const size_t length = prepared.Length;
    AnsiString result(ShortLength, '\0');
    if (length + 1 > ShortLength)
        result.push_back('\0');
    else
        result.erase(length + 1);
    TShortBytes withCheck = prepared.Bytes;
    const std::uint64_t checkByte = static_cast<unsigned char>(check);
    if (length >= 8)
        withCheck.High |= checkByte << (8 * (length - 8));
    else
        withCheck.Low |= checkByte << (8 * length);
    StoreShort(result.data(), withCheck, length + 1);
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
    // The prepared text's store clears the first 16.
    std::memset(CodeBuffer + 16, 0, ReadReach - 16);
    const TPrepared prepared = PrepareCode(CodeBuffer, entry.Template, text);
    const size_t length = prepared.Length;
    TCheckError error = ceNone;
    char check = '\0';
    if (MatchPattern(CodeBuffer, entry.Pattern) == mpNoMatch)
        error = ceNoMatch;
    else
        error = CheckCharacter(CodeBuffer, length, entry.CheckRule, check);
    if (error != ceNone)
        return InvalidCodeMark;
    return ResultText(prepared, check);
}
