/*
 * Checks that ComputeCheckCode returns the whole code with its check character, an empty string
 * for empty text and "?" for input it refuses. Tables of rows with written-out results run through
 * one parameterized test. Separate tests cover the length limits, high bytes and an unknown
 * symbology. The last two tests compare random texts with reference calculations made here in
 * another way, so that a slip in one method shows up against the other.
 */
#include "checkcode/ComputeCheckCode.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct CheckCase {
    const char* Name;
    std::string Text;
    TSymbology Symbology;
    std::string Expected;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages; without
// it a row would print as raw bytes.
void PrintTo(const CheckCase& row, std::ostream* os) { *os << '"' << row.Text << "\" as symbology " << row.Symbology; }

class Computes : public testing::TestWithParam<CheckCase> {};

TEST_P(Computes, GivesTheResult) {
    const CheckCase& row = GetParam();
    EXPECT_EQ(ComputeCheckCode(row.Text, row.Symbology), row.Expected);
}

// GoogleTest accepts letters, digits and underscores here, and a name may occur once per
// instantiation, so Name has to keep to that.
auto RowName = [](const auto& info) { return std::string(info.param.Name); };

// Texts with a NUL pass their length, since a plain literal would end at the NUL. "12\0" and "3"
// are separate literals because "\03" would be read as one octal escape.
const CheckCase CommonCases[] = {
    {"Empty_EAN13", "", syEAN13, ""},
    {"Empty_EAN8", "", syEAN8, ""},
    {"Empty_Code39", "", syCode39, ""},
    {"Zero_EAN13", "0", syEAN13, "0000000000000"},
    {"Zero_EAN8", "0", syEAN8, "00000000"},
    {"Zero_Code39", "0", syCode39, "00"},
    {"CzechLetter_EAN13", "\x9E", syEAN13, "?"},  // ž
    {"CzechLetter_EAN8", "\x9E", syEAN8, "?"},
    {"CzechLetter_Code39", "\x9E", syCode39, "?"},
    {"CzechLetterAfterDigits_Code39", "AB\x8E", syCode39, "?"},  // ABŽ
    {"EmbeddedNul_EAN13",
     std::string("12\0"
                 "3",
                 4),
     syEAN13, "?"},
    {"EmbeddedNul_Code39", std::string("A\0B", 3), syCode39, "?"},
    {"LeadingNul_Code39", std::string("\0A", 2), syCode39, "?"},
    {"TrailingNul_Code39", std::string("AB\0", 3), syCode39, "?"},
    {"TrailingNul_EAN8", std::string("12\0", 3), syEAN8, "?"},
};
INSTANTIATE_TEST_SUITE_P(AllSymbologies, Computes, testing::ValuesIn(CommonCases), RowName);

// Short data is padded on the left to 12 or 7 digits before the check digit follows. A code that
// already carries its check digit is one digit too long and gives "?".
const CheckCase EanCases[] = {
    {"FullData_EAN13", "123456789012", syEAN13, "1234567890128"},
    {"Gs1Example_EAN13", "400638133393", syEAN13, "4006381333931"},
    {"WeightedSum57_EAN13", "629104150021", syEAN13, "6291041500213"},
    {"Isbn_EAN13", "978030640615", syEAN13, "9780306406157"},
    {"PolishExample_EAN13", "590123412345", syEAN13, "5901234123457"},
    {"PaddedThree_EAN13", "123", syEAN13, "0000000001236"},
    {"PaddedOne_EAN13", "1", syEAN13, "0000000000017"},
    {"AllZeros_EAN13", "000000000000", syEAN13, "0000000000000"},
    {"WithCheckDigit_EAN13", "1234567890128", syEAN13, "?"},
    {"Letter_EAN13", "12a", syEAN13, "?"},
    {"LeadingBlank_EAN13", " 123", syEAN13, "?"},
    {"TrailingBlank_EAN13", "123 ", syEAN13, "?"},
    {"Minus_EAN13", "-5", syEAN13, "?"},
    {"Plus_EAN13", "+5", syEAN13, "?"},
    {"DecimalPoint_EAN13", "1.5", syEAN13, "?"},
    {"DecimalComma_EAN13", "1,5", syEAN13, "?"},
    {"FullData_EAN8", "1234567", syEAN8, "12345670"},
    {"Gs1Example_EAN8", "9638507", syEAN8, "96385074"},
    {"SecondExample_EAN8", "7351353", syEAN8, "73513537"},
    {"PaddedTwo_EAN8", "12", syEAN8, "00000123"},
    {"WithCheckDigit_EAN8", "12345678", syEAN8, "?"},
    {"Letter_EAN8", "12a4567", syEAN8, "?"},
};
INSTANTIATE_TEST_SUITE_P(Ean, Computes, testing::ValuesIn(EanCases), RowName);

// The check character has the sum of the values modulo 43: CODE39 gives 12 + 24 + 13 + 14 + 3 + 9
// = 75, and 75 - 43 = 32 is W. Z3 gives 35 + 3 = 38, the blank, so a trailing blank can belong to
// the result.
const CheckCase Code39Cases[] = {
    {"Word", "CODE39", syCode39, "CODE39W"},
    {"Hyphen", "ABC-12", syCode39, "ABC-12T"},
    {"BlankInside", "A B", syCode39, "A BG"},
    {"LeadingMinus", "-5", syCode39, "-5+"},
    {"DecimalPoint", "1.5", syCode39, "1.50"},
    {"PlusOnly", "+", syCode39, "++"},
    {"BlanksAtBothEnds", " 12 ", syCode39, " 12 -"},
    {"CheckIsBlank", "Z3", syCode39, "Z3 "},
    {"Fifteen", "ABCDEFGHIJKLMNO", syCode39, "ABCDEFGHIJKLMNO/"},
    {"Sixteen", "ABCDEFGHIJKLMNOP", syCode39, "?"},
    {"DecimalComma", "1,5", syCode39, "?"},
    {"SmallLetters", "abc", syCode39, "?"},
    {"MixedCase", "Code39", syCode39, "?"},
    {"Asterisk", "*", syCode39, "?"},
    {"StartStopAround", "*A*", syCode39, "?"},
    {"ControlByte", "A\tB", syCode39, "?"},
};
INSTANTIATE_TEST_SUITE_P(Code39, Computes, testing::ValuesIn(Code39Cases), RowName);

TEST(CheckCodeLength, EachSymbologyHasItsMaximum) {
    EXPECT_EQ(MaxCodeLength(syEAN13), CodeLengthEAN13);
    EXPECT_EQ(MaxCodeLength(syEAN8), CodeLengthEAN8);
    EXPECT_EQ(MaxCodeLength(syCode39), CodeLengthCode39);
    // The literals pin the limits themselves; the comparisons above would still hold if a constant
    // and MaxCodeLength changed together.
    EXPECT_EQ(CodeLengthEAN13, 12);
    EXPECT_EQ(CodeLengthEAN8, 7);
    EXPECT_EQ(CodeLengthCode39, 15);
}

TEST(CheckCodeLength, TextsOverTheMaximumGiveTheMark) {
    const TSymbology symbologies[] = {syEAN13, syEAN8, syCode39};
    for (TSymbology symbology : symbologies) {
        const std::string fits(MaxCodeLength(symbology), '1');
        EXPECT_NE(ComputeCheckCode(fits, symbology), InvalidCodeMark) << symbology;
        // Lengths 256 and 257 would turn into 0 and 1 if a length were cut to eight bits, and then
        // pass as short texts.
        for (size_t length : {size_t(MaxCodeLength(symbology) + 1), size_t(256), size_t(257), size_t(5000)})
            EXPECT_EQ(ComputeCheckCode(std::string(length, '1'), symbology), "?")
                << symbology << ", " << length << " digits";
    }
}

TEST(CheckCodeLength, MegabyteOfDigitsGivesTheMark) {
    const std::string megabyte(1 << 20, '7');
    EXPECT_EQ(ComputeCheckCode(megabyte, syEAN13), "?");
    EXPECT_EQ(ComputeCheckCode(megabyte, syEAN8), "?");
    EXPECT_EQ(ComputeCheckCode(megabyte, syCode39), "?");
}

TEST(CheckCodeLength, HighBytesGiveTheMark) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // Where char is signed these bytes are negative, so the row also covers character values
        // below zero.
        const std::string text = std::string("12") + static_cast<char>(byte);
        EXPECT_EQ(ComputeCheckCode(text, syEAN13), "?") << byte;
        EXPECT_EQ(ComputeCheckCode(text, syEAN8), "?") << byte;
        EXPECT_EQ(ComputeCheckCode(text, syCode39), "?") << byte;
    }
}

TEST(CheckCodeSymbology, ValueOutsideTheEnumerationGivesTheMark) {
    const auto unknown = static_cast<TSymbology>(3);
    EXPECT_EQ(MaxCodeLength(unknown), 0);
    EXPECT_EQ(ComputeCheckCode("123", unknown), "?");
    // Empty text takes precedence over the symbology, so even an unknown one gives an empty
    // result.
    EXPECT_EQ(ComputeCheckCode("", unknown), "");
}

// The GS1 digit computed another way: weights by position from the left, as the standard's table gives
// them for GTIN-13 (3 on even positions) and GTIN-8 (3 on odd positions).
char ReferenceGs1Digit(const std::string& data) {
    // The data has to be padded already: its length picks the weights, and positions count from
    // the left.
    int odd = 0;
    int even = 0;
    for (size_t i = 0; i < data.size(); ++i)
        ((i + 1) % 2 == 1 ? odd : even) += data[i] - '0';
    // For 629104150021 the even places sum to 13 and the odd ones to 18: 39 + 18 = 57, so the
    // digit is 3.
    const int sum = data.size() == 12 ? 3 * even + odd : 3 * odd + even;
    // A multiple of ten needs its own case, since 10 - 0 is no digit: 1234567 gives 3 * 16 + 12 =
    // 60 and so 0.
    const int digit = sum % 10 == 0 ? 0 : 10 - sum % 10;
    return static_cast<char>('0' + digit);
}

// Code 39 values as the standard lists them; -1 for a character without one.
int ReferenceCode39Value(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return 10 + (c - 'A');
    switch (c) {
        case '-':
            return 36;
        case '.':
            return 37;
        case ' ':
            return 38;
        case '$':
            return 39;
        case '/':
            return 40;
        case '+':
            return 41;
        case '%':
            return 42;
        default:
            return -1;
    }
}

std::string ReferenceCode39(const std::string& text) {
    int sum = 0;
    for (char c : text) {
        const int value = ReferenceCode39Value(c);
        if (value < 0)
            return "?";
        sum += value;
    }
    const int check = sum % 43;
    // Trying each character against the value function avoids a second table; all 43 of them lie
    // between blank and Z in ASCII.
    for (char c = ' '; c <= 'Z'; ++c)
        if (ReferenceCode39Value(c) == check)
            return text + c;
    return "no character has value " + std::to_string(check);
}

std::string RandomText(std::mt19937& random, const std::string& alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(1, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length(random), ' ');
    for (char& c : text)
        c = alphabet[pick(random)];
    return text;
}

TEST(CheckCodeReference, Gs1DigitAgreesOnRandomCodes) {
    // The fixed seed lets a failure be repeated with the same standard library.
    std::mt19937 random(20240501);
    for (int i = 0; i < 2000; ++i) {
        const std::string text13 = RandomText(random, "0123456789", 12);
        const std::string data13 = std::string(12 - text13.size(), '0') + text13;
        EXPECT_EQ(ComputeCheckCode(text13, syEAN13), data13 + ReferenceGs1Digit(data13)) << text13;

        const std::string text8 = RandomText(random, "0123456789", 7);
        const std::string data8 = std::string(7 - text8.size(), '0') + text8;
        EXPECT_EQ(ComputeCheckCode(text8, syEAN8), data8 + ReferenceGs1Digit(data8)) << text8;
    }
}

TEST(CheckCodeReference, Mod43CharacterAgreesOnRandomCodes) {
    std::mt19937 random(43);
    // The 43 valid characters plus four small letters, so close to half of the texts are expected
    // to be refused.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcz";
    int withSmallLetter = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = RandomText(random, alphabet, 15);
        const std::string expected = ReferenceCode39(text);
        // Lengths stay within 15, so a small letter is the one cause of "?" here.
        withSmallLetter += expected == "?";
        EXPECT_EQ(ComputeCheckCode(text, syCode39), expected) << '"' << text << '"';
    }
    EXPECT_GT(withSmallLetter, 100) << "the sample should hold texts with small letters";
}

}  // namespace
