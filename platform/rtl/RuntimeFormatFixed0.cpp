/*
 * Writes a double as a whole number, with the sign split off first so that the rest handles
 * magnitudes only. Below 10^19 the value is rounded as a 64-bit integer. From there on its exact
 * decimal expansion is cut to 19 significant digits and padded with zeros, in fixed or exponent
 * form.
 */
#include "platform/rtl/RuntimeFormatFixed0.h"

#include "platform/rtl/DecimalDigits.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kTenToThe19 = 1e19;  // exact; every double below it fits 64 bits
constexpr int kSignificantDigits = 19;
constexpr std::int64_t kFirstExponentForm = 40;
constexpr std::size_t kExponentFormMantissaDigits = 39;

// A double below 10^19 rounded to the nearest integer, a tie to even; the subtraction is exact.
std::uint64_t NearestInteger(double magnitude)
{
    // The cast truncates: 2.5 leaves 2 and 0.5, and stays 2; 3.5 leaves 3 and 0.5, and becomes 4.
    // From 2^53 on the fraction is 0.
    auto whole = static_cast<std::uint64_t>(magnitude);
    double fraction = magnitude - static_cast<double>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 == 1))
        ++whole;
    return whole;
}

AnsiString FixedForm(const DecimalDigits& number)
{
    AnsiString text = number.Digits;
    // The exponent is at least 19 here and the digits at most 19, so the unsigned subtraction
    // cannot wrap: {"1", 19} gets 19 zeros.
    text.append(static_cast<std::size_t>(number.Exponent + 1) - text.size(), '0');
    return text;
}

AnsiString ExponentForm(const DecimalDigits& number)
{
    AnsiString mantissa = number.Digits.substr(1);
    mantissa.append(kExponentFormMantissaDigits - mantissa.size(), '0');
    AnsiString exponent = DecimalOf(static_cast<std::uint64_t>(number.Exponent));
    if (exponent.size() < 2)
        exponent.insert(0, "0");
    return number.Digits.substr(0, 1) + "." + mantissa + "e+" + exponent;
}

AnsiString FormatMagnitude(double magnitude)
{
    if (magnitude < kTenToThe19)
        return DecimalOf(NearestInteger(magnitude));
    DecimalDigits number = ExactDecimalDigits(magnitude);
    RoundDecimalDigits(number, kSignificantDigits);
    // Tested after rounding, which can raise the exponent by a carry.
    return number.Exponent < kFirstExponentForm ? FixedForm(number) : ExponentForm(number);
}

} // namespace

AnsiString RuntimeFormatFixed0(double value)
{
    // The sign bit, unlike a comparison with 0, also catches -0.0 and a negative NaN.
    AnsiString sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return (sign.empty() ? "+" : sign) + "NAN";
    if (std::isinf(value))
        return (sign.empty() ? "+" : sign) + "INF";
    return sign + FormatMagnitude(std::fabs(value));
}
