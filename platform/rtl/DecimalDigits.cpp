/*
 * Turns a finite double into its exact decimal digits and rounds such digits to a given count.
 * ExactDecimalDigits splits the bits into an odd mantissa and a power of two; DigitsOf expands
 * them in 64-bit arithmetic when the result fits and in BigUnsigned otherwise. Exponent is the
 * power of ten of the first digit. The sign bit is not read, so a caller has to handle it.
 */
#include "platform/rtl/DecimalDigits.h"

#include "platform/rtl/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

// mantissa * 5^power, when it fits into 64 bits.
bool TimesPowerOfFive(std::uint64_t& mantissa, int power)
{
    for (; power > 0; --power) {
        if (mantissa > std::numeric_limits<std::uint64_t>::max() / 5)
            return false;
        mantissa *= 5;
    }
    return true;
}

// The digits of mantissa * 2^exponent, and how many of them stand after the decimal point.
std::string DigitsOf(std::uint64_t mantissa, int exponent, int& fractionDigits)
{
    // m * 2^-k equals m * 5^k / 10^k, so 0.375 = 3 * 2^-3 becomes 3 * 125 = 375 with three
    // fraction digits.
    fractionDigits = exponent < 0 ? -exponent : 0;
    if (exponent >= 0 && static_cast<int>(std::bit_width(mantissa)) + exponent <= 64)
        return DecimalOf(mantissa << exponent);
    // Works on a copy, because TimesPowerOfFive leaves a partly multiplied value when it fails.
    std::uint64_t scaled = mantissa;
    if (exponent < 0 && TimesPowerOfFive(scaled, -exponent))
        return DecimalOf(scaled);
    BigUnsigned number(mantissa);
    if (exponent >= 0)
        number.ShiftLeft(exponent);
    else
        number.MultiplyByPowerOfFive(-exponent);
    return number.ToDecimal();
}

void DropTrailingZeros(DecimalDigits& number)
{
    std::size_t last = number.Digits.find_last_not_of('0');
    number.Digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.Digits.empty())
        number.Exponent = 0;
}

} // namespace

std::string DecimalOf(std::uint64_t value)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

DecimalDigits ExactDecimalDigits(double value)
{
    assert(std::isfinite(value));
    auto bits = std::bit_cast<std::uint64_t>(value);
    int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // value = mantissa * 2^exponent
    // A biased exponent of 0 marks zero or a subnormal, which has no implied leading bit.
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    if (mantissa == 0)
        return {};
    // Removing factors of two lowers the power of five needed, so more values stay within 64 bits.
    int zeroBits = std::countr_zero(mantissa);
    mantissa >>= zeroBits;
    exponent += zeroBits;

    int fractionDigits = 0;
    DecimalDigits number;
    number.Digits = DigitsOf(mantissa, exponent, fractionDigits);
    // For 375 with three fraction digits this is 3 - 1 - 3 = -1, as in 3.75e-1.
    number.Exponent = static_cast<std::int64_t>(number.Digits.size()) - 1 - fractionDigits;
    DropTrailingZeros(number);
    return number;
}

void RoundDecimalDigits(DecimalDigits& number, std::int64_t count, DecimalTie tie)
{
    std::string& digits = number.Digits;
    if (count < 0) {
        number = {};
        return;
    }
    if (static_cast<std::int64_t>(digits.size()) <= count)
        return;
    auto keep = static_cast<std::size_t>(count);
    char next = digits[keep];
    bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    bool lastIsOdd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    // An exact half goes up after an odd digit or under DecimalTie::Up; otherwise 25 becomes 2 and
    // 35 becomes 4 at one digit.
    bool roundUp = next > '5' || (next == '5' && (beyondHalf || lastIsOdd || tie == DecimalTie::Up));
    digits.resize(keep);
    if (roundUp) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        // Reached when every kept digit was 9 or none was kept: 996 at two digits becomes 1 with
        // Exponent raised by one.
        if (i == 0) {
            digits.assign(1, '1');  // carried into a new leading digit
            ++number.Exponent;
        } else {
            ++digits[i - 1];
        }
    }
    DropTrailingZeros(number);
}
