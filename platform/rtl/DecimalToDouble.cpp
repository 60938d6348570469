#include "platform/rtl/DecimalToDouble.h"

#include "platform/rtl/BigUnsigned.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t kMaxDigits = 800;
// A first digit in the place of 10^309 is past every double; one in the place of 10^-325
// leaves the value below 10^-324, less than half the smallest subnormal (2^-1075).
constexpr std::int64_t kLargestExponent = 308;
constexpr std::int64_t kSmallestExponent = -324;

constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// (mantissa + sticky fraction) * 2^binaryExponent, rounded to the nearest double, a tie to even.
// mantissa needs at least 55 bits when sticky is set, so that the halfway bit is a real bit.
double RoundToDouble(std::uint64_t mantissa, bool sticky, int binaryExponent, TinyMagnitude tiny)
{
    int width = static_cast<int>(std::bit_width(mantissa));
    // Keep 53 bits, or fewer where the subnormal range fixes the last place at 2^-1074.
    int shift = std::max(width - 53, -1074 - binaryExponent);
    if (shift <= 0)
        return std::ldexp(static_cast<double>(mantissa), binaryExponent);
    std::uint64_t kept = 0;
    bool roundUp = false;
    if (shift < 64) {
        kept = mantissa >> shift;
        std::uint64_t dropped = mantissa & ((std::uint64_t{1} << shift) - 1);
        std::uint64_t half = std::uint64_t{1} << (shift - 1);
        roundUp = dropped > half || (dropped == half && (sticky || (kept & 1) != 0));
    } else if (shift == 64) {
        std::uint64_t half = std::uint64_t{1} << 63;
        roundUp = mantissa > half || (mantissa == half && sticky);
    }
    if (kept == 0 && tiny == TinyMagnitude::FlushToZero)
        return 0.0;
    if (roundUp)
        ++kept;
    return std::ldexp(static_cast<double>(kept), shift + binaryExponent);
}

// digits * 10^power with power >= 0: an integer, of which the top 64 bits are rounded.
double RoundInteger(BigUnsigned value, int power, TinyMagnitude tiny)
{
    value.MultiplyByPowerOfFive(power);
    value.ShiftLeft(power);
    int excess = std::max(value.BitLength() - 64, 0);
    bool sticky = !value.LowBitsAreZero(excess);
    value.ShiftRight(excess);
    return RoundToDouble(value.Low64(), sticky, excess, tiny);
}

// digits / 10^power with power > 0: 56 or 57 quotient bits of digits / 5^power by long
// division, scaled by 2^-power.
double RoundQuotient(BigUnsigned numerator, int power, TinyMagnitude tiny)
{
    constexpr int kQuotientBits = 57;
    BigUnsigned denominator(1);
    denominator.MultiplyByPowerOfFive(power);
    // Puts the quotient into [2^55, 2^57).
    int scale = 56 - (numerator.BitLength() - denominator.BitLength());
    if (scale >= 0)
        numerator.ShiftLeft(scale);
    else
        denominator.ShiftLeft(-scale);

    denominator.ShiftLeft(kQuotientBits - 1);
    std::uint64_t quotient = 0;
    for (int bit = kQuotientBits - 1; bit >= 0; --bit) {
        if (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            quotient |= std::uint64_t{1} << bit;
        }
        denominator.ShiftRight(1);
    }
    return RoundToDouble(quotient, !numerator.IsZero(), -scale - power, tiny);
}

BigUnsigned IntegerOf(std::string_view digits)
{
    BigUnsigned value;
    for (char digit : digits)
        value.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
    return value;
}

// Exact when the digits fit 53 bits and the power of ten is exact: one IEEE operation rounds.
bool FastPath(std::string_view digits, std::int64_t power, double& result)
{
    if (digits.size() > 15 || power < -22 || power > 22)
        return false;
    std::uint64_t integer = 0;
    for (char digit : digits)
        integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    auto mantissa = static_cast<double>(integer);
    double scale = kExactPowersOfTen[static_cast<std::size_t>(power < 0 ? -power : power)];
    result = power < 0 ? mantissa / scale : mantissa * scale;
    return true;
}

} // namespace

double DecimalToDouble(const DecimalDigits& number, TinyMagnitude tiny)
{
    std::string_view digits = number.Digits;
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0.0;
    std::int64_t exponent = number.Exponent - static_cast<std::int64_t>(first);
    digits.remove_prefix(first);
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);

    if (exponent > kLargestExponent)
        return std::numeric_limits<double>::infinity();
    if (exponent < kSmallestExponent)
        return 0.0;

    std::string kept;
    if (digits.size() > kMaxDigits) {
        kept.assign(digits.substr(0, kMaxDigits));
        kept.push_back('1');  // the rest holds a non-zero digit: it was trimmed above
        digits = kept;
    }
    // value = digits as an integer * 10^power
    std::int64_t power = exponent - static_cast<std::int64_t>(digits.size()) + 1;
    double result = 0.0;
    if (FastPath(digits, power, result))
        return result;
    if (power >= 0)
        return RoundInteger(IntegerOf(digits), static_cast<int>(power), tiny);
    return RoundQuotient(IntegerOf(digits), static_cast<int>(-power), tiny);
}
