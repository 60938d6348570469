#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

// The three symbologies and their table: the zero template a code text is padded over, the pattern the
// prepared text must fit, the longest code text accepted and the rule of the check character.
enum TSymbology { syEAN13, syEAN8, syCode39 };

inline constexpr char TemplateEAN13[] = "000000000000";
inline constexpr char PatternEAN13[] = "12N";
constexpr int CodeLengthEAN13 = 12;

inline constexpr char TemplateEAN8[] = "0000000";
inline constexpr char PatternEAN8[] = "7N";
constexpr int CodeLengthEAN8 = 7;

// Covered by every code text, so a Code 39 text is never padded.
inline constexpr char TemplateCode39[] = "0";
inline constexpr char PatternCode39[] = "1.15(N|A|[-. $/+%])";
constexpr int CodeLengthCode39 = 15;

enum TCheckRule {
    crGS1,       // the GS1 check digit: weights 3 and 1 from the rightmost digit leftwards, modulo 10
    crModulo43,  // the sum of the Code 39 values modulo 43, as a character of Code39Chars
};

// A zero template padded with NULs to 16 bytes, which every template fits, so that it is copied by one
// fixed-size move instead of a call.
struct TCodeTemplate {
    char Bytes[16];
    std::size_t Length;
};

constexpr TCodeTemplate PadTemplate(std::string_view text) {
    TCodeTemplate padded{};
    for (std::size_t i = 0; i < text.size() && i < sizeof padded.Bytes; ++i)
        padded.Bytes[i] = text[i];
    padded.Length = text.size();
    return padded;
}

struct TSymbologyEntry {
    TCodeTemplate Template;
    const char* Pattern;
    int CodeLength;
    TCheckRule CheckRule;
};

// Indexed by TSymbology.
inline constexpr TSymbologyEntry SymbologyTable[] = {
    {PadTemplate(TemplateEAN13), PatternEAN13, CodeLengthEAN13, crGS1},
    {PadTemplate(TemplateEAN8), PatternEAN8, CodeLengthEAN8, crGS1},
    {PadTemplate(TemplateCode39), PatternCode39, CodeLengthCode39, crModulo43},
};

static_assert(sizeof TemplateEAN13 <= sizeof(TCodeTemplate::Bytes) &&
              sizeof TemplateEAN8 <= sizeof(TCodeTemplate::Bytes) &&
              sizeof TemplateCode39 <= sizeof(TCodeTemplate::Bytes));

// False for a value outside the enumeration, which has no row.
constexpr bool IsSymbology(TSymbology symbology) {
    return static_cast<unsigned>(symbology) < std::size(SymbologyTable);
}

// The longest code text of a symbology (12, 7 or 15); 0 for a value outside the enumeration.
constexpr int MaxCodeLength(TSymbology symbology) {
    return IsSymbology(symbology) ? SymbologyTable[symbology].CodeLength : 0;
}
