#include "platform/rtl/FloatToStr.h"

#include "platform/rtl/DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

constexpr std::size_t SignificantDigits = 15;
constexpr int ConversionDigits = 18;
constexpr int SmallestFixedExponent = -4;
constexpr int LargestFixedExponent = 14;
// Whole numbers below this have at most 15 digits: the rounding keeps them and the fixed form writes them.
constexpr double FirstExponentFormWhole = 1e15;
// Integers below this have at most 18 digits: they are their own 18-digit rounding.
constexpr double FirstRoundedWhole = 1e18;

// d1.d2...dn x 10^exponent: d1 not 0, no trailing zero once rounded to at most 15 digits.
struct Decimal {
    char digits[ConversionDigits];
    std::size_t count = 0;
    int exponent = 0;
};

// Of the digits after the 15th, the 16th alone decides; trailing zeros go.
void RoundAtSixteenthDigit(Decimal& number) {
    if (number.count > SignificantDigits) {
        bool up = number.digits[SignificantDigits] >= '5';
        number.count = SignificantDigits;
        if (up) {
            std::size_t i = SignificantDigits;
            while (i > 0 && number.digits[i - 1] == '9')
                number.digits[--i] = '0';
            if (i == 0) {  // carried into a new leading digit
                number.digits[0] = '1';
                ++number.exponent;
            } else {
                ++number.digits[i - 1];
            }
        }
    }
    while (number.digits[number.count - 1] == '0')
        --number.count;
}

// 10^0 to 10^4, exact.
constexpr double ScalesToInteger[] = {1, 10, 100, 1000, 10000};

// The quick way for most line values of an export: true when the magnitude times 10^k, for one
// of the scales, is exactly an integer of at most 18 digits (whole numbers, and short binary
// fractions such as 12.5), whose digits are then the exact ones.
bool ReadScaledInteger(double magnitude, Decimal& number) {
    for (int k = 0; k < static_cast<int>(std::size(ScalesToInteger)); ++k) {
        double scale = ScalesToInteger[k];
        double scaled = magnitude * scale;
        if (scaled >= FirstRoundedWhole)
            return false;
        if (std::trunc(scaled) == scaled && std::fma(magnitude, scale, -scaled) == 0) {
            char* end =
                std::to_chars(number.digits, number.digits + sizeof number.digits, static_cast<std::uint64_t>(scaled))
                    .ptr;
            number.count = static_cast<std::size_t>(end - number.digits);
            number.exponent = static_cast<int>(number.count) - 1 - k;
            return true;
        }
    }
    return false;
}

// The exact value rounded to 18 digits (a tie to even), from "d.ddddddddddddddddde+dd".
Decimal EighteenDigits(double magnitude) {
    char text[32];
    char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, ConversionDigits - 1).ptr;
    Decimal number;
    number.digits[0] = text[0];
    std::copy_n(text + 2, ConversionDigits - 1, number.digits + 1);
    number.count = ConversionDigits;
    const char* exponentSign = text + ConversionDigits + 2;
    std::from_chars(exponentSign + 1, end, number.exponent);
    if (*exponentSign == '-')
        number.exponent = -number.exponent;
    return number;
}

Decimal RoundToFifteenDigits(double magnitude) {
    Decimal number;
    if (!ReadScaledInteger(magnitude, number))
        number = EighteenDigits(magnitude);
    RoundAtSixteenthDigit(number);
    return number;
}

char* WriteFixedForm(char* out, const Decimal& number) {
    const char* digits = number.digits;
    if (number.exponent < 0) {
        *out++ = '0';
        *out++ = DecimalSeparator;
        out = std::fill_n(out, -number.exponent - 1, '0');
        return std::copy_n(digits, number.count, out);
    }
    auto integerPlaces = static_cast<std::size_t>(number.exponent + 1);
    out = std::copy_n(digits, std::min(number.count, integerPlaces), out);
    if (number.count <= integerPlaces)
        return std::fill_n(out, integerPlaces - number.count, '0');
    *out++ = DecimalSeparator;
    return std::copy_n(digits + integerPlaces, number.count - integerPlaces, out);
}

char* WriteExponentForm(char* out, const Decimal& number) {
    *out++ = number.digits[0];
    if (number.count > 1) {
        *out++ = DecimalSeparator;
        out = std::copy_n(number.digits + 1, number.count - 1, out);
    }
    *out++ = 'E';
    if (number.exponent < 0)
        *out++ = '-';
    return std::to_chars(out, out + 3, std::abs(number.exponent)).ptr;
}

AnsiString RoundedText(double value) {
    Decimal number = RoundToFifteenDigits(std::fabs(value));
    // At most "-0." and 3 zeros before the 15 digits, or "-d." and 14 digits before "E-324".
    char text[24];
    char* end = text;
    if (value < 0)
        *end++ = '-';
    bool fixed = number.exponent >= SmallestFixedExponent && number.exponent <= LargestFixedExponent;
    end = fixed ? WriteFixedForm(end, number) : WriteExponentForm(end, number);
    return AnsiString(text, end);
}

// 10^0 to 10^15.
constexpr std::array<std::uint64_t, 16> MakePowersOfTen() {
    std::array<std::uint64_t, 16> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}
constexpr std::array<std::uint64_t, 16> PowersOfTen = MakePowersOfTen();

// 1 to 15 for a number below 10^15, 1 for 0. The bit width gives the count or one more, as 1233 / 4096
// lies just above log10(2); setting the lowest bit changes no count, as no power of ten above 1 is odd.
std::size_t DigitCount(std::uint64_t number) {
    number |= 1;
    const auto estimate = static_cast<std::size_t>(std::bit_width(number) * 1233 >> 12);
    return estimate + (number >= PowersOfTen[estimate] ? 1 : 0);
}

static_assert(std::endian::native == std::endian::little, "a digit word holds its first digit in its lowest byte");

// The count digits (1 to 8) of a number below 10^count as the bytes of a word, the first digit in the
// lowest byte. All places are split at once, a lane at a time: 4 + 4 digits in 32-bit lanes, 2 + 2 in
// 16-bit lanes, 1 + 1 in bytes, with divisions by 100 and 10 as multiplications that stay inside their
// lane; then the leading zeros are shifted out. Built in a register and stored whole, the text is read
// back by the next copy without waiting for byte stores to complete (a store forwarding stall), and this
// takes about 20 instructions where a loop over pairs of digits took 50.
[[gnu::always_inline]] inline std::uint64_t DigitWord(std::uint64_t number, std::size_t count) {
    std::uint64_t lanes = number / 10'000 | number % 10'000 << 32;
    // x / 100 = x * 10486 >> 20 for x below 10,000.
    const std::uint64_t hundreds = (lanes * 10'486 >> 20) & 0x0000'007F'0000'007F;
    lanes = hundreds | (lanes - hundreds * 100) << 16;
    // x / 10 = x * 103 >> 10 for x below 100.
    const std::uint64_t tens = (lanes * 103 >> 10) & 0x000F'000F'000F'000F;
    lanes = tens | (lanes - tens * 10) << 8;
    return (lanes | 0x3030'3030'3030'3030) >> (8 * (8 - count));
}

// The whole numbers of an export run, below 10^15, are their own rounding to 15 digits: their digits go
// from the integer straight into the text.
AnsiString WholeNumberText(std::int64_t whole) {
    const bool negative = whole < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
    const std::size_t digits = DigitCount(magnitude);
    const std::size_t length = (negative ? 1 : 0) + digits;
    // Made at the size that the string holds in itself and then cut, which copies no bytes; the sign stays
    // in front where there is one, and the 16 bytes of the string's own buffer take both words.
    AnsiString text(15, '-');
    char* out = text.data() + (negative ? 1 : 0);
    if (digits <= 8) {
        const std::uint64_t word = DigitWord(magnitude, digits);
        std::memcpy(out, &word, 8);
    } else {
        constexpr std::uint64_t LowPart = 100'000'000;
        const std::uint64_t high = DigitWord(magnitude / LowPart, digits - 8);
        const std::uint64_t low = DigitWord(magnitude % LowPart, 8);
        std::memcpy(out, &high, 8);
        std::memcpy(out + digits - 8, &low, 8);
    }
    // erase and not resize: it never lengthens, so the function saves fewer registers (7 instructions).
    text.erase(length);
    return text;
}

// Every other value: the rounding to 15 digits, then the fixed or the exponent form. Kept out of line, so
// that the whole numbers' way saves no registers for it.
[[gnu::noinline]] AnsiString GeneralText(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return RoundedText(value);
}

}  // namespace

AnsiString FloatToStr(double value) {
    // The whole numbers whose text the string holds in itself: up to 15 digits, or 14 and a sign. Below
    // 10^15 the conversion to a 64-bit integer is exact for every whole number.
    const double wholeLimit = value < 0 ? FirstExponentFormWhole / 10 : FirstExponentFormWhole;
    // 0 and -0 take it too, and give "0".
    if (std::fabs(value) < wholeLimit) {
        const auto whole = static_cast<std::int64_t>(value);
        if (static_cast<double>(whole) == value)
            return WholeNumberText(whole);
    }
    return GeneralText(value);
}
