#include "platform/rtl/StrToFloat.h"

#include "platform/rtl/DecimalSeparator.h"
#include "platform/rtl/Exception.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr int ExponentLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number as the digits of an integer times a power of ten: "12.5E3" is {"125", 2}.
struct DecimalNumber {
    std::string digits;
    std::int64_t power = 0;
};

class NumberReader {
public:
    explicit NumberReader(const AnsiString& text) : text_(text) {}

    // The whole text as a number, or false when the rule refuses it.
    bool Read(bool& negative, DecimalNumber& number) {
        SkipSpaces();
        negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            ++pos_;
        if (!ReadMantissa(number))
            return false;
        if (!ReadExponent(number))
            return false;
        SkipSpaces();
        return pos_ == text_.size();
    }

private:
    // The '\0' past the end matches no sign, so the sign tests need no end check of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ == text_.size(); }

    void SkipSpaces() {
        while (!AtEnd() && Peek() == ' ')
            ++pos_;
    }

    std::size_t ReadDigitsInto(std::string& digits) {
        std::size_t start = pos_;
        while (!AtEnd() && IsDigit(Peek()))
            digits.push_back(text_[pos_++]);
        return pos_ - start;
    }

    // The digits go into number as they stand, leading zeros included.
    bool ReadMantissa(DecimalNumber& number) {
        std::size_t integerDigits = ReadDigitsInto(number.digits);
        bool separator = !AtEnd() && Peek() == DecimalSeparator;
        if (separator) {
            ++pos_;
            number.power -= static_cast<std::int64_t>(ReadDigitsInto(number.digits));
        }
        return integerDigits > 0 || separator;
    }

    bool ReadExponent(DecimalNumber& number) {
        if (AtEnd() || (Peek() != 'E' && Peek() != 'e'))
            return true;
        ++pos_;
        bool negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            ++pos_;
        int exponent = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            if (exponent >= ExponentLimit)
                return false;
            exponent = exponent * 10 + (text_[pos_++] - '0');
        }
        number.power += negative ? -exponent : exponent;
        return true;
    }

    const AnsiString& text_;
    std::size_t pos_ = 0;
};

// The nearest double; false when that is past the largest double.
bool NearestDouble(DecimalNumber& number, double& magnitude) {
    magnitude = 0.0;
    std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return true;
    // A value of 1 or more cannot round to 0, nor one below 1 past the largest double.
    bool belowOne = static_cast<std::int64_t>(number.digits.size() - first) + number.power <= 0;
    number.digits += 'e';
    number.digits += std::to_string(number.power);
    const char* begin = number.digits.data() + first;
    if (std::from_chars(begin, begin + (number.digits.size() - first), magnitude).ec ==
        std::errc::result_out_of_range) {
        magnitude = 0.0;
        return belowOne;
    }
    return true;
}

}  // namespace

double StrToFloat(const AnsiString& text) {
    bool negative = false;
    DecimalNumber number;
    if (!NumberReader(text).Read(negative, number))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    double magnitude = 0.0;
    if (!NearestDouble(number, magnitude))
        throw EOverflow();
    return negative ? -magnitude : magnitude;
}
