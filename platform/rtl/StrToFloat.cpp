/*
 * Converts a whole text to a double or raises an exception. NumberReader walks the text once,
 * collects digits and a decimal exponent, and refuses the text at the first part that breaks the
 * form. DecimalToDouble then makes the magnitude. The sign is applied after the overflow test, so
 * one test serves both signs.
 */
#include "platform/rtl/StrToFloat.h"

#include "platform/rtl/DecimalSeparator.h"
#include "platform/rtl/DecimalToDouble.h"
#include "platform/rtl/Exception.h"

#include <cmath>

namespace {

constexpr int kExponentLimit = 500;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class NumberReader {
public:
    explicit NumberReader(const AnsiString& text) : text_(text) {}

    // The whole text as a number, or false when the rule refuses it.
    bool Read(bool& negative, DecimalDigits& number)
    {
        SkipSpaces();
        negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            ++pos_;
        if (!ReadMantissa(number))
            return false;
        if (!ReadExponent(number))
            return false;
        SkipSpaces();
        // A character left over here, as in "12a" or "1.2.3", refuses the text.
        return pos_ == text_.size();
    }

private:
    // The '\0' past the end matches no sign, so the sign tests need no end check of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ == text_.size(); }

    void SkipSpaces()
    {
        while (!AtEnd() && Peek() == ' ')
            ++pos_;
    }

    std::size_t ReadDigitsInto(std::string& digits)
    {
        std::size_t start = pos_;
        while (!AtEnd() && IsDigit(Peek()))
            digits.push_back(text_[pos_++]);
        return pos_ - start;
    }

    // The digits go into number as they stand, leading zeros included; the exponent places
    // the first of them.
    bool ReadMantissa(DecimalDigits& number)
    {
        std::size_t integerDigits = ReadDigitsInto(number.Digits);
        bool separator = !AtEnd() && Peek() == DecimalSeparator;
        if (separator) {
            ++pos_;
            ReadDigitsInto(number.Digits);
        }
        // The count is unsigned, so it is cast before the subtraction: ".5" has to give -1. "012"
        // gives 2, its leading zero standing in the hundreds place.
        number.Exponent = static_cast<std::int64_t>(integerDigits) - 1;
        return integerDigits > 0 || separator;
    }

    bool ReadExponent(DecimalDigits& number)
    {
        if (AtEnd() || (Peek() != 'E' && Peek() != 'e'))
            return true;
        ++pos_;
        bool negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            ++pos_;
        int exponent = 0;
        while (!AtEnd() && IsDigit(Peek())) {
            // Tested before the next digit is added: "1E500" passes because 50 is below the limit,
            // "1E5000" fails at its last digit, and the largest exponent that can come out is
            // 4999.
            if (exponent >= kExponentLimit)
                return false;
            exponent = exponent * 10 + (text_[pos_++] - '0');
        }
        number.Exponent += negative ? -exponent : exponent;
        return true;
    }

    const AnsiString& text_;
    std::size_t pos_ = 0;
};

} // namespace

double StrToFloat(const AnsiString& text)
{
    bool negative = false;
    DecimalDigits number;
    if (!NumberReader(text).Read(negative, number))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    double magnitude = DecimalToDouble(number);
    if (std::isinf(magnitude))
        throw EOverflow();
    return negative ? -magnitude : magnitude;
}
