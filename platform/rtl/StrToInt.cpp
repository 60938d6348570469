#include "platform/rtl/StrToInt.h"

#include "platform/rtl/Exception.h"

#include <cstdint>
#include <optional>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads digits of `base` up to the end of the text; nothing when there are none, a digit
// of another kind follows, or the value passes `limit`.
std::optional<std::uint64_t> ReadDigits(const AnsiString& text, std::size_t pos, int base, std::uint64_t limit) {
    if (pos == text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        int digit = HexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// The length of a hexadecimal prefix at pos, or 0.
std::size_t HexPrefixLength(const AnsiString& text, std::size_t pos) {
    if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0)
        return 2;
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X'))
        return 1;
    return 0;
}

std::optional<int> ReadInteger(const AnsiString& text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == AnsiString::npos)
        return std::nullopt;
    if (std::size_t prefix = HexPrefixLength(text, pos)) {
        auto pattern = ReadDigits(text, pos + prefix, 16, 0xFFFFFFFF);
        if (!pattern)
            return std::nullopt;
        return static_cast<int>(static_cast<std::uint32_t>(*pattern));
    }
    bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+')
        ++pos;
    auto magnitude = ReadDigits(text, pos, 10, negative ? 2147483648u : 2147483647u);
    if (!magnitude)
        return std::nullopt;
    auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

int StrToInt(const AnsiString& text) {
    if (auto value = ReadInteger(text))
        return *value;
    throw EConvertError("'" + text + "' is not a valid integer value");
}
