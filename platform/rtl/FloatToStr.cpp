#include "platform/rtl/FloatToStr.h"

#include "platform/rtl/DecimalDigits.h"
#include "platform/rtl/DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kConversionDigits = 18;
constexpr std::int64_t kSmallestFixedExponent = -4;
constexpr std::int64_t kLargestFixedExponent = 14;
// Whole numbers below this have at most 15 digits: the rounding keeps them and the fixed form writes them.
constexpr double kFirstExponentFormWhole = 1e15;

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

constexpr std::array<char, 200> MakeDigitPairs()
{
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}

// "00" to "99", so that a whole number is written two digits per division.
constexpr std::array<char, 200> DigitPairs = MakeDigitPairs();

// The whole numbers of an export run, without the exact expansion: the same text as the general path.
// The digits go straight into the text, which starts as all "-" so that a sign is already in place.
AnsiString WholeNumberText(double value)
{
    auto magnitude = static_cast<std::uint64_t>(std::fabs(value));
    std::size_t digits = 1;
    for (std::uint64_t power = 10; magnitude >= power; power *= 10)
        ++digits;
    AnsiString text(digits + (value < 0 ? 1 : 0), '-');
    char* last = text.data() + text.size();
    for (; magnitude >= 100; magnitude /= 100) {
        last -= 2;
        std::memcpy(last, &DigitPairs[2 * (magnitude % 100)], 2);
    }
    if (magnitude >= 10) {
        last -= 2;
        std::memcpy(last, &DigitPairs[2 * magnitude], 2);
    } else {
        *--last = static_cast<char>('0' + magnitude);
    }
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
    // Below 10^15 the conversion to a 64-bit integer is exact for every whole number.
    if (std::fabs(value) < kFirstExponentFormWhole && static_cast<double>(static_cast<std::int64_t>(value)) == value)
        return WholeNumberText(value);
    DecimalDigits number = ExactDecimalDigits(value);
    RoundToFifteenDigits(number);
    AnsiString text = value < 0 ? "-" : "";
    bool fixed = number.Exponent >= kSmallestFixedExponent && number.Exponent <= kLargestFixedExponent;
    return text + (fixed ? FixedForm(number) : ExponentForm(number));
}
