#include "platform/rtl/FloatToStr.h"

#include "tests/rtl/NumberTesting.h"
#include "tests/support/NamedRow.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

struct FormatCase : NamedRow {
    double value;
    AnsiString text;
};

const FormatCase Formats[] = {
    {"Zero", 0.0, "0"},
    {"NegativeZero", -0.0, "0"},
    {"Integer", 123, "123"},
    {"NegativeInteger", -3, "-3"},
    {"Fraction", 12.5, "12.5"},
    {"SmallFraction", 0.05, "0.05"},
    {"SmallestFixed", 0.0001, "0.0001"},
    {"LargestExponentFormBelowOne", 0.00001, "1E-5"},
    {"NegativeSmallestExponentOfFixed", -0.000123, "-0.000123"},
    {"NegativeExponentForm", -0.0000123, "-1.23E-5"},
    {"FifteenNines", 999999999999999.0, "999999999999999"},
    {"NegativeFifteenNines", -999999999999999.0, "-999999999999999"},
    {"TenToThe15", 1e15, "1E15"},
    {"NegativeTenToThe15", -1e15, "-1E15"},
    {"TenToThe15PlusOne", 1e15 + 1, "1E15"},
    {"TenToThe15PlusFour", 1e15 + 4, "1E15"},
    {"TenToThe15PlusFive", 1e15 + 5, "1.00000000000001E15"},
    {"RoundingCarriesIntoExponentForm", 999999999999999.5, "1E15"},
    {"TenthPlusTwoTenths", 0.1 + 0.2, "0.3"},
    {"OneThird", 1.0 / 3, "0.333333333333333"},
    {"TwoThirds", 2.0 / 3, "0.666666666666667"},
    {"SixteenthDigitDecidesAfterEighteen", 1.000000000000145, "1.00000000000015"},
    {"EighteenDigits", 123456789012345678.0, "1.23456789012346E17"},
    {"LargestDouble", 1.7976931348623157e308, "1.79769313486232E308"},
    {"SmallestSubnormal", DBL_TRUE_MIN, "4.94065645841247E-324"},
    {"Infinity", std::numeric_limits<double>::infinity(), "INF"},
    {"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

class FloatToStrFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FloatToStrFormats, WritesFifteenSignificantDigits) {
    SeparatorScope separator('.');
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatToStrFormats, ::testing::ValuesIn(Formats), RowName);

// The export writes code + line index: from 10^15 on, neighbouring lines share a text.
TEST(FloatToStrExportRun, WritesTheLinesOfARunFromFifteenNines) {
    SeparatorScope separator('.');
    const char* lines[] = {"999999999999999", "1E15", "1E15", "1E15", "1E15", "1E15", "1.00000000000001E15"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FloatToStr(999999999999999.0 + i), lines[i]) << "line " << i;
}

// Whole numbers below 10^15 have their own quick way to text: it must write what the C library's exact
// "%.0f" writes, with no separator and no exponent, up to the last one below the exponent form.
TEST(FloatToStrWholeNumbers, WritesEveryDigitUpToTheExponentForm) {
    SeparatorScope separator(',');
    std::mt19937_64 random(2024);
    std::uniform_int_distribution<long long> whole(-999999999999999, 999999999999999);
    std::vector<double> values = {1, -1, 9, 10, -10, 4294967296.0, 999999999999998.0, -999999999999998.0};
    for (int sample = 0; sample < 10000; ++sample)
        values.push_back(static_cast<double>(whole(random)));
    for (double value : values) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.0f", value);
        EXPECT_EQ(FloatToStr(value), value == 0 ? "0" : expected) << expected;
    }
}

TEST(FloatToStrSeparator, FollowsDecimalSeparator) {
    SeparatorScope separator(',');
    EXPECT_EQ(FloatToStr(12.5), "12,5");
    EXPECT_EQ(FloatToStr(1.5e20), "1,5E20");
    EXPECT_EQ(FloatToStr(1.5), "1,5");
}

// The C library's 18 correctly rounded digits ("%.17e"), then the 16th digit decides: the
// value of that text must equal the value of ours, and ours must take the exponent form
// exactly where the rounded exponent lies outside -4..14.
void ExpectAsCLibraryDigits(double value) {
    char eighteen[64];
    std::snprintf(eighteen, sizeof eighteen, "%.17e", value);
    std::string mantissa =
        std::string(1, eighteen[value < 0 ? 1 : 0]) + std::string(eighteen + (value < 0 ? 3 : 2), 17);
    int exponent = std::atoi(std::strchr(eighteen, 'e') + 1);
    long long sixteen = std::stoll(mantissa.substr(0, 16));
    long long fifteen = sixteen / 10 + (sixteen % 10 >= 5 ? 1 : 0);
    if (fifteen == 1000000000000000)
        ++exponent;
    std::string reference = (value < 0 ? "-" : "") + std::to_string(fifteen) + "e" + std::to_string(exponent - 14);

    AnsiString text = FloatToStr(value);
    EXPECT_SAME_DOUBLE(std::strtod(reference.c_str(), nullptr), std::strtod(text.c_str(), nullptr))
        << eighteen << " gave " << text;
    bool exponentForm = exponent < -4 || exponent > 14;
    EXPECT_EQ(text.find('E') != AnsiString::npos, exponentForm) << eighteen << " gave " << text;
}

TEST(FloatToStrDigits, MatchesTheCLibraryOnRandomDoubles) {
    SeparatorScope separator('.');
    std::mt19937_64 random(1999);
    std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFF);
    std::uniform_int_distribution<long long> integer(0, 100000000000000000);
    std::uniform_int_distribution<int> places(0, 20);
    std::uniform_int_distribution<long long> sixteenToEighteenDigits(1000000000000000, 1000000000000000000);
    for (int sample = 0; sample < 10000; ++sample) {
        ExpectAsCLibraryDigits(std::bit_cast<double>(bits(random)));
        ExpectAsCLibraryDigits(-static_cast<double>(integer(random)) - 1);
        ExpectAsCLibraryDigits(static_cast<double>(integer(random)) / std::pow(10.0, places(random)));
        ExpectAsCLibraryDigits(static_cast<double>(sixteenToEighteenDigits(random)));
        ExpectAsCLibraryDigits(static_cast<double>(integer(random)) / 16);  // halves to sixteenths
    }
}

}  // namespace
