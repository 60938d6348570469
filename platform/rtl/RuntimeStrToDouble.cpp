#include "platform/rtl/RuntimeStrToDouble.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t SignificantDigits = 19;
// Exponent digits past this value change nothing but could overflow the count.
constexpr std::int64_t ExponentCap = 1000000000;
// The first 19 digits of 2^1024 and of 2^-1074, and the exponents of their first digits. Neither
// power ends after 19 digits, so at its exponent a mantissa of at most 19 digits lies below it
// exactly when it is not greater than these digits.
constexpr std::string_view TwoToThe1024 = "1797693134862315907";
constexpr std::int64_t TwoToThe1024Exponent = 308;
constexpr std::string_view TwoToTheMinus1074 = "4940656458412465441";
constexpr std::int64_t TwoToTheMinus1074Exponent = -324;

// The significant digits kept, and the decimal exponent of the first of them.
struct Mantissa {
    char digits[SignificantDigits];
    std::size_t count = 0;
    std::int64_t exponent = 0;

    std::string_view Digits() const { return {digits, count}; }
};

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the mantissa; false when it holds no digit.
bool ReadMantissa(const char*& p, Mantissa& number) {
    bool anyDigit = false;
    bool afterPoint = false;
    std::int64_t significantBeforePoint = 0;
    std::int64_t zerosAfterPoint = 0;  // between the point and the first significant digit
    for (;; ++p) {
        if (*p == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!IsDigit(*p))
            break;
        anyDigit = true;
        bool significant = *p != '0' || number.count > 0;
        if (!significant) {
            if (afterPoint)
                ++zerosAfterPoint;
            continue;
        }
        if (!afterPoint)
            ++significantBeforePoint;
        if (number.count < SignificantDigits)
            number.digits[number.count++] = *p;
    }
    number.exponent = significantBeforePoint > 0 ? significantBeforePoint - 1 : -zerosAfterPoint - 1;
    return anyDigit;
}

void ReadExponent(const char*& p, Mantissa& number) {
    if (*p != 'e' && *p != 'E')
        return;
    ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    std::int64_t exponent = 0;
    for (; IsDigit(*p); ++p)
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (*p - '0');
    number.exponent += negative ? -exponent : exponent;
}

// From 2^1024 on infinity, below 2^-1074 zero; in between the nearest double, but never past
// the largest one, where rounding to nearest would give infinity.
double Magnitude(const Mantissa& number) {
    if (number.count == 0)
        return 0.0;
    std::string_view digits = number.Digits();
    if (number.exponent > TwoToThe1024Exponent || (number.exponent == TwoToThe1024Exponent && digits > TwoToThe1024))
        return std::numeric_limits<double>::infinity();
    if (number.exponent < TwoToTheMinus1074Exponent ||
        (number.exponent == TwoToTheMinus1074Exponent && digits <= TwoToTheMinus1074))
        return 0.0;
    // The digits as an integer, times a power of ten.
    char text[SignificantDigits + 8];
    std::memcpy(text, number.digits, number.count);
    char* end = text + number.count;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, number.exponent - static_cast<std::int64_t>(number.count) + 1).ptr;
    double magnitude = 0.0;
    if (std::from_chars(text, end, magnitude).ec == std::errc::result_out_of_range)
        return DBL_MAX;  // at least 2^-1074, so only rounding up past the largest double
    return magnitude;
}

}  // namespace

double RuntimeStrToDouble(const char* text) {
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
        if (std::strncmp(p, "INF", 3) == 0)
            return sign * std::numeric_limits<double>::infinity();
        if (std::strncmp(p, "NAN", 3) == 0)
            return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
    }
    Mantissa number;
    if (ReadMantissa(p, number))
        ReadExponent(p, number);
    double magnitude = Magnitude(number);
    return negative ? -magnitude : magnitude;
}
