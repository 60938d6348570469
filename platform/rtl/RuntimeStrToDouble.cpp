/*
 * Turns the longest number at the start of a C string into a double. One pointer moves through the
 * text and is passed by reference, so each reader starts where the one before it stopped. The
 * readers fill a DecimalDigits with digits and a decimal exponent, and DecimalToDouble makes the
 * value from it. The sign is kept apart and applied last.
 */
#include "platform/rtl/RuntimeStrToDouble.h"

#include "platform/rtl/DecimalToDouble.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kSignificantDigits = 19;
// Exponent digits past this value change nothing but could overflow the count.
constexpr std::int64_t kExponentCap = 1000000000;

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the mantissa into number; false when it holds no digit.
bool ReadMantissa(const char*& p, DecimalDigits& number)
{
    bool anyDigit = false;
    bool afterPoint = false;
    std::int64_t significantBeforePoint = 0;
    std::int64_t zerosAfterPoint = 0;  // between the point and the first significant digit
    for (;; ++p) {
        // A second point fails this test, is no digit either and so ends the mantissa.
        if (*p == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(*p))
            break;
        anyDigit = true;
        bool significant = *p != '0' || !number.Digits.empty();
        if (!significant) {
            if (afterPoint)
                ++zerosAfterPoint;
            continue;
        }
        if (!afterPoint)
            ++significantBeforePoint;
        // Digits past the limit are dropped here but were still counted above, so a 25-digit whole
        // number keeps its exponent of 24.
        if (number.Digits.size() < kSignificantDigits)
            number.Digits.push_back(*p);
    }
    // The exponent is the power of ten of the first significant digit: "250" gives 2, "0.05" gives
    // -2.
    number.Exponent = significantBeforePoint > 0 ? significantBeforePoint - 1 : -zerosAfterPoint - 1;
    return anyDigit;
}

void ReadExponent(const char*& p, DecimalDigits& number)
{
    if (*p != 'e' && *p != 'E')
        return;
    ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    std::int64_t exponent = 0;
    // Growth stops at the cap, so the value stays below 10^10 and fits 64 bits.
    for (; IsDigit(*p); ++p)
        if (exponent < kExponentCap)
            exponent = exponent * 10 + (*p - '0');
    number.Exponent += negative ? -exponent : exponent;
}

} // namespace

double RuntimeStrToDouble(const char* text)
{
    if (text == nullptr)
        return 0.0;
    const char* p = text;
    while (IsWhiteSpace(*p))
        ++p;
    bool negative = *p == '-';
    bool explicitSign = *p == '-' || *p == '+';
    if (explicitSign) {
        ++p;
        double sign = negative ? -1.0 : 1.0;
        // strncmp stops at the terminator, so a short text such as "-IN" is not read past its end.
        if (std::strncmp(p, "INF", 3) == 0)
            return sign * std::numeric_limits<double>::infinity();
        if (std::strncmp(p, "NAN", 3) == 0)
            return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
    }
    DecimalDigits number;
    if (ReadMantissa(p, number))
        ReadExponent(p, number);
    double magnitude = DecimalToDouble(number, TinyMagnitude::FlushToZero);
    return negative ? -magnitude : magnitude;
}
