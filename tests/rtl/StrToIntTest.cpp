/*
 * Runs StrToInt over two tables of strings: one it must turn into an exact int, and one it must
 * refuse with EConvertError. Each row becomes a test of its own, named by the row's first field
 * through RowName, so a new case needs only a new row.
 */
#include "platform/rtl/StrToInt.h"

#include "platform/rtl/Exception.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct AcceptedCase : NamedRow {
    AnsiString text;
    int value;
};

// Hexadecimal digits give the 32-bit pattern of the int, so $80000000 is INT_MIN and $FFFFFFFF is
// -1, while a decimal must lie within INT_MIN to INT_MAX.
const AcceptedCase Accepted[] = {
    {"Decimal", "12", 12},
    {"LeadingSpace", " 12", 12},
    {"LeadingSpaces", "   12", 12},
    {"Plus", "+12", 12},
    {"LeadingZeroStaysDecimal", "012", 12},
    {"DollarHex", "$1A", 26},
    {"LowerXHex", "x1a", 26},
    {"UpperZeroXHex", "0X1A", 26},
    {"LowerZeroXHex", "0x1a", 26},
    {"SpaceBeforeHex", " $10", 16},
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"Negative", "-5", -5},
    {"Largest", "2147483647", INT_MAX},
    {"Smallest", "-2147483648", INT_MIN},
    {"ManyLeadingZeros", "000000000000000000012", 12},
    {"EightDecimalCharacters", "99999999", 99999999},
    {"EightHexCharacters", "$FFFFFFF", 268435455},
    {"EightCharactersAfterZeroX", "0xFFFFFF", 16777215},
    {"HexLargestPositive", "$7FFFFFFF", INT_MAX},
    {"HexSignBitIsNegative", "$80000000", INT_MIN},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexLeadingZerosDoNotCount", "$000000001", 1},
};

class StrToIntAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(StrToIntAccepts, ReadsTheValue) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntAccepts, ::testing::ValuesIn(Accepted), RowName);

struct RefusedCase : NamedRow {
    AnsiString text;
};

// Spaces may only lead, and a sign may not stand before a hexadecimal prefix. The no-break space
// literal is split in two, as the \x escape would otherwise take in the digits 12. The embedded
// NUL needs the explicit length 3 to stay in the text.
const RefusedCase Refused[] = {
    {"Empty", ""},
    {"Space", " "},
    {"TrailingSpace", "12 "},
    {"InnerSpace", "1 2"},
    {"SpaceAfterSign", "- 5"},
    {"SignBeforeDollar", "-$5"},
    {"SignBeforeZeroX", "+0x5"},
    {"ZeroXWithoutDigits", "0x"},
    {"DollarWithoutDigits", "$"},
    {"XWithoutDigits", "x"},
    {"SignAlone", "-"},
    {"TwoSigns", "+-1"},
    {"TrailingLetter", "12a"},
    {"LeadingTab", "\t12"},
    {"LeadingNoBreakSpace", "\xA0"
                            "12"},
    {"DecimalPoint", "1.0"},
    {"HexDigitInDecimal", "1A"},
    {"AboveLargest", "2147483648"},
    {"BelowSmallest", "-2147483649"},
    {"FarBeyond64Bits", "123456789012345678901234567890"},
    {"HexNineSignificantDigits", "$100000000"},
    {"EmbeddedNul", AnsiString("12\0", 3)},
};

class StrToIntRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StrToIntRefuses, RaisesConvertErrorNamingTheText) {
    const AnsiString& text = GetParam().text;
    try {
        StrToInt(text);
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& error) {
        // The message quotes the text unchanged, blanks included: "12 " gives "'12 ' is not a
        // valid integer value".
        EXPECT_EQ(error.Message, "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses, ::testing::ValuesIn(Refused), RowName);

}  // namespace
