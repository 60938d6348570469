#include "platform/rtl/FloatToStr.h"

#include "platform/rtl/DecimalDigits.h"
#include "platform/rtl/DecimalSeparator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kConversionDigits = 18;
constexpr std::int64_t kSmallestFixedExponent = -4;
constexpr std::int64_t kLargestFixedExponent = 14;

// The 18 digits come first; of the digits after the 15th, the 16th alone decides.
void RoundToFifteenDigits(DecimalDigits& number)
{
    RoundDecimalDigits(number, kConversionDigits, DecimalTie::ToEven);
    if (number.Digits.size() > kSignificantDigits + 1)
        number.Digits.resize(kSignificantDigits + 1);
    RoundDecimalDigits(number, kSignificantDigits, DecimalTie::Up);
}

AnsiString FixedForm(const DecimalDigits& number)
{
    const std::string& digits = number.Digits;
    if (number.Exponent < 0)
        return "0" + AnsiString(1, DecimalSeparator) + std::string(static_cast<std::size_t>(-number.Exponent - 1), '0') + digits;
    auto integerPlaces = static_cast<std::size_t>(number.Exponent + 1);
    AnsiString text = digits.substr(0, integerPlaces);
    text.append(integerPlaces - text.size(), '0');
    if (digits.size() > integerPlaces)
        text += DecimalSeparator + digits.substr(integerPlaces);
    return text;
}

AnsiString ExponentForm(const DecimalDigits& number)
{
    AnsiString text(1, number.Digits[0]);
    if (number.Digits.size() > 1)
        text += DecimalSeparator + number.Digits.substr(1);
    text += 'E';
    if (number.Exponent < 0)
        text += '-';
    text += DecimalOf(static_cast<std::uint64_t>(std::abs(number.Exponent)));
    return text;
}

} // namespace

AnsiString FloatToStr(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    DecimalDigits number = ExactDecimalDigits(value);
    RoundToFifteenDigits(number);
    AnsiString text = value < 0 ? "-" : "";
    bool fixed = number.Exponent >= kSmallestFixedExponent && number.Exponent <= kLargestFixedExponent;
    return text + (fixed ? FixedForm(number) : ExponentForm(number));
}
