/*
 * Tests the conversion of a double to text without fraction digits, first on a table of chosen
 * values and then on random ones compared with the C library. The random tests split at 10^19,
 * because from there on the tested function writes 19 rounded digits and fills up with zeros, and
 * the reference text has to be built to match.
 */
#include "platform/rtl/RuntimeFormatFixed0.h"

#include "tests/rtl/NumberTesting.h"
#include "tests/support/NamedRow.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct FormatCase : NamedRow {
    double value;
    AnsiString text;
};

// Ties go to the even integer and a negative value that rounds to zero keeps its sign.
// 12345678901234567890 is stored as the double 12345678901234567168; rounded to 19 digits that is
// 1234567890123456717, and a zero fills the last place.
const FormatCase Formats[] = {
    {"Zero", 0, "0"},
    {"HalfTiesToEvenZero", 0.5, "0"},
    {"OneAndAHalfTiesToTwo", 1.5, "2"},
    {"TwoAndAHalfTiesToTwo", 2.5, "2"},
    {"ThreeAndAHalfTiesToFour", 3.5, "4"},
    {"AboveHalfRoundsUp", 0.51, "1"},
    {"StepAboveTwelveDigits", 1000000000000.0, "1000000000000"},
    {"FifteenDigits", 900719925474100.0, "900719925474100"},
    {"TwoToThe53", 9007199254740992.0, "9007199254740992"},
    {"TwoToThe53MinusOne", 9007199254740991.0, "9007199254740991"},
    {"TwoTimesTenToThe16", 2e16, "20000000000000000"},
    {"LargestBelowTenToThe19", 9999999999999997952.0, "9999999999999997952"},
    {"TenToThe19", 1e19, "10000000000000000000"},
    {"TwentiethDigitWrittenAsZero", 12345678901234567890.0, "12345678901234567170"},
    {"NearestToTenToThe23", 1e23, "99999999999999991610000"},
    {"LargestBelowTenToThe40", 9999999999999999e24, "9999999999999999095000000000000000000000"},
    {"NearestToTenToThe40", 1e40, "1.000000000000000030000000000000000000000e+40"},
    {"LargestDouble", DBL_MAX, "1.797693134862315708000000000000000000000e+308"},
    {"PlusInfinity", Infinity, "+INF"},
    {"NegativeTiesToEven", -2.5, "-2"},
    {"NegativeRoundingToZero", -0.3, "-0"},
    {"MinusInfinity", -Infinity, "-INF"},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), "+NAN"},
    {"NegativeNotANumber", -std::numeric_limits<double>::quiet_NaN(), "-NAN"},
};

class RuntimeFormatFixed0Writes : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RuntimeFormatFixed0Writes, WritesTheRoundedInteger) {
    EXPECT_EQ(RuntimeFormatFixed0(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RuntimeFormatFixed0Writes, ::testing::ValuesIn(Formats), RowName);

std::string CLibraryFixed0(double value) {
    // Room for the largest double, which has 309 digits, with sign and terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Below 10^19 every digit is exact: the C library's "%.0f" (a tie to even) is the reference.
TEST(RuntimeFormatFixed0Digits, MatchesTheCLibraryBelowTenToThe19) {
    std::mt19937_64 random(1974);
    // Positive doubles are ordered like their bit patterns, so this range covers zero and all
    // positive doubles below 10^19. It favours no exponent, hence most samples are below 1; the
    // ties and integers drawn below make up for that.
    std::uniform_int_distribution<std::uint64_t> bits(0, std::bit_cast<std::uint64_t>(1e19) - 1);
    std::uniform_int_distribution<long long> whole(0, 9007199254740991);
    for (int sample = 0; sample < 20000; ++sample) {
        double value = std::bit_cast<double>(bits(random));
        EXPECT_EQ(RuntimeFormatFixed0(value), CLibraryFixed0(value)) << value;
        // The remainder keeps the integer below 2^52, where a double can still hold a half. The
        // sum is then exact and a true tie.
        double half = static_cast<double>(whole(random) % 4503599627370496) + 0.5;
        EXPECT_EQ(RuntimeFormatFixed0(half), CLibraryFixed0(half)) << half;
        double integer = static_cast<double>(whole(random));
        EXPECT_EQ(RuntimeFormatFixed0(integer), CLibraryFixed0(integer)) << integer;
    }
    // 2^53 is one past the upper bound of whole.
    EXPECT_EQ(RuntimeFormatFixed0(9007199254740992.0), CLibraryFixed0(9007199254740992.0));
}

// From 10^19 on: the C library's 19 correctly rounded digits ("%.18e"), the places after them
// "0"; from 10^40 on in the exponent form of 45 or 46 characters.
TEST(RuntimeFormatFixed0Digits, KeepsNineteenDigitsFromTenToThe19) {
    std::mt19937_64 random(1975);
    // The upper bound is the largest finite pattern, so neither infinity nor not-a-number is
    // drawn.
    std::uniform_int_distribution<std::uint64_t> bits(std::bit_cast<std::uint64_t>(1e19), 0x7FEFFFFFFFFFFFFF);
    for (int sample = 0; sample < 20000; ++sample) {
        double value = std::bit_cast<double>(bits(random));
        char nineteen[64];
        std::snprintf(nineteen, sizeof nineteen, "%.18e", value);
        // Joins the digit before the point with the 18 after it, leaving the point out.
        std::string digits = std::string(1, nineteen[0]) + std::string(nineteen + 2, 18);
        const char* exponent = std::strchr(nineteen, 'e');
        int power = std::atoi(exponent + 1);
        AnsiString text = RuntimeFormatFixed0(value);
        if (power < 40) {
            // A number with exponent power has power + 1 integer digits: for 10^19 that is 20, so
            // one zero follows the 19.
            EXPECT_EQ(text, digits + std::string(static_cast<std::size_t>(power + 1 - 19), '0')) << nineteen;
        } else {
            EXPECT_EQ(text, digits.substr(0, 1) + "." + digits.substr(1) + std::string(21, '0') + exponent) << nineteen;
            // 1 digit, the point, 18 digits and 21 zeros make 41 characters; "e+40" adds 4 and
            // "e+308" adds 5.
            EXPECT_EQ(text.size(), power < 100 ? 45u : 46u) << nineteen;
        }
    }
}

}  // namespace
