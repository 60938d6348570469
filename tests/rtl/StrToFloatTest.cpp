/*
 * Tests a strict reader that accepts a text only as a whole, rounds to the nearest double and
 * raises an exception otherwise. Tables cover accepted texts, refused ones (EConvertError) and
 * those too large (EOverflow). The tests after them compare with strtod on random texts and on
 * exact midpoints between doubles, where a single wrong digit changes the result. The decimal
 * separator is a global variable, so tests that depend on it set it through SeparatorScope.
 */
#include "platform/rtl/StrToFloat.h"

#include "platform/rtl/Exception.h"
#include "tests/rtl/NumberTesting.h"
#include "tests/support/NamedRow.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct AcceptedCase : NamedRow {
    AnsiString text;
    double value;
};

// Spaces may surround the number, a separator alone is zero and an exponent may lack its digits.
// All digits count: 9007199254740993 is a tie and goes to the even ...992, but a 1 far behind the
// point lifts it to ...994. At the lower end the limit is half the smallest subnormal, about
// 2.47E-324, so 2.5E-324 rounds up and 2.4E-324 gives zero.
const AcceptedCase Accepted[] = {
    {"Integer", "12", 12},
    {"SpacesAround", " 12 ", 12},
    {"Plus", "+12", 12},
    {"LeadingZero", "012", 12},
    {"Negative", "-3", -3},
    {"Fraction", "12.5", 12.5},
    {"SeparatorFirst", ".5", 0.5},
    {"SeparatorLast", "5.", 5},
    {"SeparatorAlone", ".", 0},
    {"MinusSeparatorAlone", "-.", -0.0},
    {"MinusZero", "-0", -0.0},
    {"Exponent", "1E3", 1000},
    {"LowerExponentWithSign", "1e+3", 1000},
    {"NegativeExponent", "10000e-1", 1000},
    {"ExponentWithoutDigits", "1E", 1},
    {"ExponentSignWithoutDigits", "1E+", 1},
    {"ExponentAfterSeparatorAlone", ".E5", 0},
    {"ExponentLeadingZeros", "1E0000000000002", 100},
    {"ZeroTimesLargeExponent", "0E499", 0},
    {"BelowRangeIsZero", "1E-400", 0},
    {"FarBelowRangeIsZero", "1E-500", 0},
    {"NegativeBelowRange", "-1E-400", -0.0},
    {"TenthIsNearest", "0.1", 0.1},
    {"TwoToThe53PlusOneTiesToEven", "9007199254740993", 9007199254740992.0},
    {"TieAboveTwoToThe53GoesUpToEven", "9007199254740995", 9007199254740996.0},
    {"JustAboveTieRoundsUp", "9007199254740993.000000000000000000001", 9007199254740994.0},
    {"TwoToThe53MinusOne", "9007199254740991", 9007199254740991.0},
    {"LargestDouble", "1.7976931348623157E308", DBL_MAX},
    {"BelowHalfwayToTwoToThe1024", "1.7976931348623158E308", DBL_MAX},
    {"SmallestNormal", "2.2250738585072014E-308", DBL_MIN},
    {"JustBelowSmallestNormal", "2.2250738585072012E-308", DBL_MIN},
    {"LargestSubnormal", "2.2250738585072009E-308", DBL_MIN - DBL_TRUE_MIN},
    {"SmallestSubnormal", "4.9406564584124654E-324", DBL_TRUE_MIN},
    {"BelowSmallestSubnormalRoundsUpToIt", "3E-324", DBL_TRUE_MIN},
    {"AboveHalfSmallestSubnormal", "2.5E-324", DBL_TRUE_MIN},
    {"BelowHalfSmallestSubnormal", "2.4E-324", 0},
};

class StrToFloatAccepts : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(StrToFloatAccepts, ReadsTheNearestDouble) {
    SeparatorScope separator('.');
    EXPECT_SAME_DOUBLE(GetParam().value, StrToFloat(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatAccepts, ::testing::ValuesIn(Accepted), RowName);

struct RefusedCase : NamedRow {
    AnsiString text;
};

// Unlike spaces, tabs are refused at either end. A written exponent of 5000 makes the text invalid
// whatever its value, even for "0E5000", while 500 is still read and belongs to the overflow
// table. The last row passes its length, because otherwise the text would end before the zero
// byte.
const RefusedCase Refused[] = {
    {"Empty", ""},
    {"Space", " "},
    {"Plus", "+"},
    {"Minus", "-"},
    {"ExponentWithoutMantissa", "E5"},
    {"TrailingLetter", "12a"},
    {"InnerSpace", "1 2"},
    {"SpaceAfterSign", "- 5"},
    {"OtherSeparator", "1,5"},
    {"TwoSeparators", "1.2.3"},
    {"Hexadecimal", "0x10"},
    {"Infinity", "INF"},
    {"SignedInfinity", "+INF"},
    {"NotANumber", "NAN"},
    {"LeadingTab", "\t1"},
    {"TrailingTab", "1\t"},
    {"ExponentPastLimit", "1E5000"},
    {"NegativeExponentPastLimit", "1E-5000"},
    {"ZeroExponentPastLimit", "0E5000"},
    {"TwoExponentSigns", "1E+-2"},
    {"TwoSigns", "+-1"},
    {"JunkAfterExponent", "1E5x"},
    {"DollarSign", "$10"},
    {"EmbeddedNul", AnsiString("1\0", 2)},
};

class StrToFloatRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StrToFloatRefuses, RaisesConvertErrorNamingTheText) {
    SeparatorScope separator('.');
    const AnsiString& text = GetParam().text;
    // An exception of another type is not caught here, so GoogleTest reports it as a failure. The
    // message must quote the text as given, with its spaces.
    try {
        StrToFloat(text);
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message, "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatRefuses, ::testing::ValuesIn(Refused), RowName);

// Overflow starts halfway to 2^1024, so 1.7976931348623159E308 raises it although
// RuntimeStrToDouble reads the same number as the largest double. The last row reaches 10^400 by
// digits alone, without an exponent.
const RefusedCase Overflowing[] = {
    {"ExponentAtLimit", "1E500"},   {"ExponentInRange", "1E400"},
    {"JustPastLargest", "1.8E308"}, {"PastHalfwayToTwoToThe1024", "1.7976931348623159E308"},
    {"Negative", "-1E400"},         {"ManyDigits", "1" + AnsiString(400, '0')},
};

class StrToFloatOverflows : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StrToFloatOverflows, RaisesOverflow) {
    try {
        StrToFloat(GetParam().text);
        ADD_FAILURE() << "no exception";
    } catch (const EOverflow& error) {
        EXPECT_EQ(error.Message, "Floating point overflow");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatOverflows, ::testing::ValuesIn(Overflowing), RowName);

TEST(StrToFloatSeparator, FollowsDecimalSeparator) {
    SeparatorScope separator(',');
    EXPECT_SAME_DOUBLE(1.5, StrToFloat("1,5"));
    EXPECT_SAME_DOUBLE(0.5, StrToFloat(",5"));
    EXPECT_SAME_DOUBLE(0.0, StrToFloat(","));
    // With the comma set, a point is an ordinary wrong character and not a second separator.
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

// Our conversion against the C library's strtod, which rounds correctly: on the text given,
// overflow standing for strtod's infinity.
void ExpectAsStrtod(const std::string& text) {
    errno = 0;
    // strtod expects the point of the C locale, so callers write '.' and set DecimalSeparator to
    // match.
    double expected = std::strtod(text.c_str(), nullptr);
    if (std::isinf(expected)) {
        EXPECT_THROW(StrToFloat(text), EOverflow) << text;
        return;
    }
    // Given a value because the comparison below also runs when StrToFloat has thrown; the test
    // then fails without reading an unset variable.
    double actual = 0;
    EXPECT_NO_THROW(actual = StrToFloat(text)) << text;
    EXPECT_SAME_DOUBLE(expected, actual) << text;
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(static_cast<char>('0' + digit(random)));
    return digits;
}

// Random texts across the whole range of doubles and past it: short mantissas as typed, 16 to
// 40 digits around the precision of a double, and 750 to 850 digits around the digit limit.
TEST(StrToFloatRounding, MatchesStrtodOnRandomTexts) {
    SeparatorScope separator('.');
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> lengthKind(0, 9);
    // Runs past both ends of the range, so some texts overflow and some round to zero.
    std::uniform_int_distribution<int> magnitude(-345, 312);
    for (int sample = 0; sample < 20000; ++sample) {
        int kind = lengthKind(random);
        // Of the ten kinds, 0 to 5 give short texts, 6 to 8 medium and 9 long ones: about 60, 30
        // and 10 percent.
        int count = kind < 6   ? std::uniform_int_distribution<int>(1, 15)(random)
                    : kind < 9 ? std::uniform_int_distribution<int>(16, 40)(random)
                               : std::uniform_int_distribution<int>(750, 850)(random);
        std::string digits = RandomDigits(random, count);
        int point = std::uniform_int_distribution<int>(0, count)(random);
        // Having point digits before the separator multiplies the value by 10^point, which is
        // taken off again. "12.345" with magnitude 10 gets E8, and 12.345E8 is 0.12345 times
        // 10^10.
        int exponent = magnitude(random) - point;
        // With 850 digits before the separator the exponent can fall to -345 - 850 = -1195.
        // StrToFloat has limits for the written exponent itself, as the tables show, and strtod is
        // no reference there.
        if (std::abs(exponent) >= 500)
            continue;
        // The point may come first or last, as in ".123E5" or "123.E5"; both forms are valid. Odd
        // samples are negative.
        std::string text = (sample % 2 == 0 ? "" : "-") + digits.substr(0, static_cast<std::size_t>(point)) + "." +
                           digits.substr(static_cast<std::size_t>(point)) + "E" + std::to_string(exponent);
        ExpectAsStrtod(text);
    }
}

// The exact midpoint between two neighbouring doubles (a tie), and the long doubles just
// below and above it; the texts run to 1,100 fraction digits, past the 800 digits kept.
void ExpectMidpointsAsStrtod(long double low, long double high) {
    // The midpoint needs one bit more than a double has, so it is exact in a long double. Its text
    // is therefore a true tie.
    long double midpoint = (low + high) / 2;
    ExpectAsStrtod(ExactText(midpoint));
    // nextafter steps by one place of the long double here, far less than the distance between two
    // doubles.
    ExpectAsStrtod(ExactText(std::nextafter(midpoint, low)));
    ExpectAsStrtod(ExactText(std::nextafter(midpoint, high)));
    // The added 1 stands at fraction place 1,101 and raises the value by 10^-1101. The result must
    // then be the upper double, even where that digit is too far back to be kept.
    ExpectAsStrtod(ExactText(midpoint) + "1");
}

TEST(StrToFloatRounding, MatchesStrtodAroundBoundaries) {
    SeparatorScope separator('.');
    const double boundaries[] = {
        0.0,
        DBL_TRUE_MIN,
        2 * DBL_TRUE_MIN,
        DBL_MIN - DBL_TRUE_MIN,
        DBL_MIN,
        0.1,
        1.0,
        9007199254740991.0,
        9007199254740992.0,
        1e22,
        1e23,
        DBL_MAX / 2,
        std::nextafter(DBL_MAX, 0.0),
    };
    for (double value : boundaries)
        ExpectMidpointsAsStrtod(value, std::nextafter(value, Infinity));
    // The double after DBL_MAX is infinity, which has no midpoint, so 2^1024 is passed as a long
    // double. The tie itself already overflows, and the value just below it still gives DBL_MAX.
    ExpectMidpointsAsStrtod(DBL_MAX, std::ldexp(1.0L, 1024));
}

TEST(StrToFloatRounding, MatchesStrtodAtRandomMidpoints) {
    SeparatorScope separator('.');
    std::mt19937_64 random(4711);
    // Drawing bit patterns rather than values spreads the samples evenly over the exponents,
    // subnormals included.
    std::uniform_int_distribution<std::uint64_t> bits(0, 0x7FEFFFFFFFFFFFFF);
    for (int sample = 0; sample < 1000; ++sample) {
        double value = std::bit_cast<double>(bits(random));
        ExpectMidpointsAsStrtod(value, std::nextafter(value, Infinity));
    }
}

}  // namespace
