#include "platform/rtl/RuntimeFormatFixed0.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr double TenToThe19 = 1e19;  // exact
constexpr int SignificantDigits = 19;
constexpr int FirstExponentForm = 40;
constexpr std::size_t ExponentFormMantissaDigits = 39;

// From 10^19 on: the first 19 digits correctly rounded (a tie to even), the other places "0".
AnsiString NineteenDigitsForm(double magnitude) {
    // "d.dddddddddddddddddde+dd"
    char text[32];
    char* end =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, SignificantDigits - 1).ptr;
    std::string_view first(text, 1);
    std::string_view others(text + 2, SignificantDigits - 1);
    std::string_view exponentDigits(text + SignificantDigits + 3, end);  // at least two, past "e+"
    int exponent = 0;
    std::from_chars(exponentDigits.data(), end, exponent);
    AnsiString form(first);
    if (exponent < FirstExponentForm) {
        form += others;
        form.append(static_cast<std::size_t>(exponent + 1 - SignificantDigits), '0');
        return form;
    }
    form += '.';
    form += others;
    form.append(ExponentFormMantissaDigits - others.size(), '0');
    form += "e+";
    form += exponentDigits;
    return form;
}

AnsiString FormatMagnitude(double magnitude) {
    if (magnitude >= TenToThe19)
        return NineteenDigitsForm(magnitude);
    // Every digit exact, a tie to even.
    char text[24];
    return AnsiString(text, std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, 0).ptr);
}

}  // namespace

AnsiString RuntimeFormatFixed0(double value) {
    AnsiString sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return (sign.empty() ? "+" : sign) + "NAN";
    if (std::isinf(value))
        return (sign.empty() ? "+" : sign) + "INF";
    return sign + FormatMagnitude(std::fabs(value));
}
