/*
 * Tests a lenient reader that takes the number at the start of a text, ignores what follows and
 * never reports an error. A table fixes the grammar and the ends of the range, and a random test
 * compares with strtod. Since the reader counts only 19 significant digits and overflows later
 * than strtod, the random test first alters the text and then corrects the result of strtod before
 * it compares.
 */
#include "platform/rtl/RuntimeStrToDouble.h"

#include "tests/rtl/NumberTesting.h"
#include "tests/support/NamedRow.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct ReadCase : NamedRow {
    const char* text;
    double value;
};

// A text without a number reads as zero, but a minus already seen stays, so "-" gives -0. Infinity
// needs a sign and capitals. In "9007199254740993.0001" the final 1 is the 20th digit and does not
// count, which leaves a tie that goes to the even ...992. At the top, values below 2^1024 give the
// largest double; at the bottom, values below the smallest subnormal give zero instead of the
// nearest double. "\xA0" stands apart from "12" because the escape would take the digits in.
const ReadCase Reads[] = {
    {"Empty", "", 0},
    {"Letters", "abc", 0},
    {"NoHexadecimal", "0x10", 0},
    {"UnsignedInfinityIsNoNumber", "INF", 0},
    {"LowerCaseInfinityIsNoNumber", "inf", 0},
    {"SignedLowerCaseInfinityIsNoNumber", "+inf", 0},
    {"PointAlone", ".", 0},
    {"SpaceAfterMinus", "- 5", -0.0},
    {"MinusAlone", "-", -0.0},
    {"MinusAndPartOfInfinity", "-IN", -0.0},
    {"TrailingLetters", "12AB", 12},
    {"LeadingBlank", " 12", 12},
    {"AllWhiteSpace", "\t\n\v\f\r 12", 12},
    {"CommaEndsTheNumber", "12,5", 12},
    {"ExponentWithoutDigits", "12e", 12},
    {"ExponentSignWithoutDigits", "12e+", 12},
    {"NoBreakSpaceIsNoWhiteSpace",
     "\xA0"
     "12",
     0},
    {"Plus", "+5", 5},
    {"Minus", "-5", -5},
    {"Fraction", "2.5", 2.5},
    {"PointFirst", ".5", 0.5},
    {"PointLast", "5.", 5},
    {"SecondPointEnds", "1.2.3", 1.2},
    {"LowerExponent", "1e3", 1000},
    {"UpperExponent", "1E3", 1000},
    {"SignedExponent", "1e+3", 1000},
    {"NegativeExponent", "10000e-1", 1000},
    {"ExponentNeedsAMantissaDigit", ".e3", 0},
    {"TwoTimesTenToThe16", "2e16", 2e16},
    {"TenToThe40", "1e40", 1e40},
    {"PlusInfinity", "+INF", Infinity},
    {"PlusInfinityWord", "+INFINITY", Infinity},
    {"PastTheRange", "1e400", Infinity},
    {"MinusInfinity", "-INF", -Infinity},
    {"NegativePastTheRange", "-1e400", -Infinity},
    {"TwoToThe53PlusOneTiesToEven", "9007199254740993", 9007199254740992.0},
    {"TwentiethDigitDoesNotCount", "9007199254740993.0001", 9007199254740992.0},
    {"DigitsPastNineteenSetTheMagnitude", "12345678901234567899999", 1.234567890123456789e22},
    {"LeadingZerosAreNotSignificant", "0.000000000000000000001234567890123456789", 1.234567890123456789e-21},
    {"LargestDouble", "1.7976931348623157e308", DBL_MAX},
    {"PastHalfwayToTwoToThe1024StaysLargest", "1.7976931348623159e308", DBL_MAX},
    {"JustPastHalfwayToTwoToThe1024StaysLargest", "1.797693134862315808e308", DBL_MAX},
    {"JustBelowTwoToThe1024StaysLargest", "1.797693134862315907e308", DBL_MAX},
    {"TwentiethDigitDoesNotReachTwoToThe1024", "1.7976931348623159079e308", DBL_MAX},
    {"NegativeBelowTwoToThe1024StaysLargest", "-1.7976931348623159e308", -DBL_MAX},
    {"JustAboveTwoToThe1024", "1.797693134862315908e308", Infinity},
    {"PastTwoToThe1024", "1.8e308", Infinity},
    {"SmallestSubnormal", "5e-324", DBL_TRUE_MIN},
    {"BelowSmallestSubnormalIsZero", "3e-324", 0},
    {"JustBelowSmallestSubnormalIsZero", "4.940656458412465441e-324", 0},
    {"JustAboveSmallestSubnormal", "4.940656458412465442e-324", DBL_TRUE_MIN},
    {"NegativeBelowSmallestSubnormal", "-3e-324", -0.0},
    {"FarBelowTheRange", "1e-400", 0},
    {"HugeExponent", "1e99999999999999999999", Infinity},
    {"HugeNegativeExponent", "1e-99999999999999999999", 0},
};

class RuntimeStrToDoubleReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RuntimeStrToDoubleReads, ReadsTheNumberAtTheStart) {
    // Compares bit patterns, since an ordinary comparison would accept 0 where the table asks for
    // -0.
    EXPECT_SAME_DOUBLE(GetParam().value, RuntimeStrToDouble(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Texts, RuntimeStrToDoubleReads, ::testing::ValuesIn(Reads), RowName);

TEST(RuntimeStrToDoubleNotANumber, ReadsAQuietNotANumberWithItsSign) {
    // Kept out of the table, which would demand one exact bit pattern. Here only the sign and the
    // quiet bit, the highest of the mantissa, are fixed. Blanks before and characters after the
    // word must not matter.
    for (const char* text : {"+NAN", "-NAN", "-NANx", " +NAN7"}) {
        double value = RuntimeStrToDouble(text);
        EXPECT_TRUE(std::isnan(value)) << text;
        EXPECT_EQ(std::signbit(value), std::string(text).find('-') != std::string::npos) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value) & 0x0008000000000000, 0x0008000000000000u) << "quiet: " << text;
    }
}

TEST(RuntimeStrToDoubleNull, ReadsAsTheEmptyText) { EXPECT_SAME_DOUBLE(0.0, RuntimeStrToDouble(nullptr)); }

// The reference: strtod on the same text with every significant mantissa digit after the
// 19th turned into "0"; where strtod rounds up to infinity below 2^1024, the largest double.
std::string WithNineteenSignificantDigits(std::string text) {
    int significant = 0;
    for (char& c : text) {
        // Digits of the exponent must stay as they are. The text "12345678901234567891.5e3"
        // becomes "12345678901234567890.0e3".
        if (c == 'e' || c == 'E')
            break;
        if (c < '0' || c > '9')
            continue;
        // Zeros count only after the first other digit, so leading zeros do not use up any of the
        // 19 places.
        if (c != '0' || significant > 0)
            ++significant;
        if (significant > 19)
            c = '0';
    }
    return text;
}

std::string RandomDigits(std::mt19937_64& random, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits.push_back(static_cast<char>('0' + digit(random)));
    return digits;
}

// Returns a reference into choices, which must outlive its use. The list must not be empty,
// because size() - 1 would wrap round.
template <typename T>
const T& Pick(std::mt19937_64& random, const std::vector<T>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// Random texts with white space before and junk after, mantissas of up to 40 digits with
// leading zeros and the point anywhere, values from 10^-320 past the largest double.
TEST(RuntimeStrToDoubleRounding, MatchesStrtodOnRandomTexts) {
    const std::vector<std::string> blanks = {"", " ", "\t", "\n\r ", "\v\f"};
    const std::vector<std::string> signs = {"", "+", "-"};
    const std::vector<std::string> zeros = {"", "0", "000"};
    // None of these may lengthen the number: the exponents lack digits, and the mantissa has its
    // point already. That point is always written, so "x" after a zero cannot look like the start
    // of a hexadecimal number to strtod.
    const std::vector<std::string> junk = {"", "x", ",5", ".5", " 7", "e", "e+", "E-x"};
    std::mt19937_64 random(8086);
    std::uniform_int_distribution<int> length(0, 20);
    // The lower end stays above the smallest subnormal, below which strtod rounds to the nearest
    // double and the tested reader gives zero.
    std::uniform_int_distribution<int> magnitude(-320, 312);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int sample = 0; sample < 20000; ++sample) {
        std::string integer = Pick(random, zeros) + RandomDigits(random, length(random));
        std::string fraction = Pick(random, zeros) + RandomDigits(random, length(random));
        std::string digits = integer + fraction;
        // Without a digit other than zero there is no leading digit from which to set the
        // magnitude.
        std::size_t first = digits.find_first_not_of('0');
        if (first == std::string::npos)
            continue;
        // Subtracts the decimal place of the first significant digit, so that the value has the
        // drawn magnitude. For "00012.5" that digit is at index 3 of 5 integer digits, which is
        // place 1; magnitude 10 gives exponent 9, and 12.5e9 is 1.25e10.
        int exponent = magnitude(random) - (static_cast<int>(integer.size()) - 1 - static_cast<int>(first));
        std::string text = Pick(random, blanks) + Pick(random, signs) + integer + "." + fraction;
        if (coin(random) == 1)
            text += (coin(random) == 1 ? "e" : "E") + std::to_string(exponent);
        else if (exponent < -300)
            continue;  // no exponent, so the value is that of the digits; keep it above 10^-320
        // Digits in the junk may be turned into zeros by the next step, which does no harm because
        // strtod stops before them.
        text += Pick(random, junk);
        std::string reference = WithNineteenSignificantDigits(text);
        double expected = std::strtod(reference.c_str(), nullptr);
        // strtod goes to infinity from halfway between the largest double and 2^1024. The wider
        // long double can still tell whether the value lies below 2^1024, where the largest double
        // with the same sign is expected.
        if (std::isinf(expected) && std::fabs(std::strtold(reference.c_str(), nullptr)) < std::ldexp(1.0L, 1024))
            expected = std::copysign(DBL_MAX, expected);
        EXPECT_SAME_DOUBLE(expected, RuntimeStrToDouble(text.c_str())) << text;
    }
}

}  // namespace
