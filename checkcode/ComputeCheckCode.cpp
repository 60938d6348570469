#include "checkcode/ComputeCheckCode.h"

#include "matcher/MatchPattern.h"

#include <cstring>
#include <string_view>

namespace {

// Copies the template, then the code text with its NUL right-aligned over it; returns the prepared length.
size_t PrepareCode(char* codeBuffer, const char* codeTemplate, const AnsiString& text)
{
    const size_t templateLength = std::strlen(codeTemplate);
    const size_t offset = templateLength > text.size() ? templateLength - text.size() : 0;
    std::memcpy(codeBuffer, codeTemplate, templateLength);
    std::memcpy(codeBuffer + offset, text.c_str(), text.size() + 1);
    return offset + text.size();
}

// GS1 check digit: weights 3 and 1 alternate from the rightmost data digit leftwards.
int Gs1CheckDigit(const char* digits, size_t count)
{
    int sum = 0;
    int weight = 3;
    for (size_t i = count; i-- > 0;) {
        sum += weight * (digits[i] - '0');
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

// Sum of the Code 39 values modulo 43; ceNoValue at the first character without a value.
TCheckError Mod43CheckValue(const char* text, size_t length, int& value)
{
    const std::string_view chars(Code39Chars);
    int sum = 0;
    for (size_t i = 0; i < length; ++i) {
        const size_t index = chars.find(text[i]);
        if (index == std::string_view::npos)
            return ceNoValue;
        sum += static_cast<int>(index);
    }
    value = sum % 43;
    return ceNone;
}

// Appends the check character to a prepared text that fits its pattern.
TCheckError AppendCheckCharacter(char* codeBuffer, size_t length, TSymbology symbology)
{
    if (symbology != syCode39) {
        codeBuffer[length] = static_cast<char>('0' + Gs1CheckDigit(codeBuffer, length));
        return ceNone;
    }
    int value = 0;
    const TCheckError error = Mod43CheckValue(codeBuffer, length, value);
    if (error == ceNone)
        codeBuffer[length] = Code39Chars[value];
    return error;
}

} // namespace

AnsiString ComputeCheckCode(AnsiString text, TSymbology symbology)
{
    if (text.empty())
        return AnsiString();
    const TSymbologyEntry* entry = FindSymbology(symbology);
    // An over-long text never reaches the buffer; a NUL would cut the text short, so it is no code either.
    if (entry == nullptr || text.size() > static_cast<size_t>(entry->CodeLength) ||
        text.find('\0') != AnsiString::npos)
        return InvalidCodeMark;

    char CodeBuffer[CodeBufferSize] = {};
    const size_t length = PrepareCode(CodeBuffer, entry->Template, text);
    TCheckError error = ceNone;
    if (MatchPattern(CodeBuffer, entry->Pattern) == mpNoMatch)
        error = ceNoMatch;
    else
        error = AppendCheckCharacter(CodeBuffer, length, symbology);
    if (error != ceNone)
        return InvalidCodeMark;
    return AnsiString(CodeBuffer);
}
