#pragma once

#include <string_view>

// The three symbologies and their table: the zero template a code text is padded over, the pattern the
// prepared text must fit, and the longest code text accepted.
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

struct TSymbologyEntry {
    std::string_view Template;
    const char* Pattern;
    int CodeLength;
};

// Indexed by TSymbology.
inline constexpr TSymbologyEntry SymbologyTable[] = {
    {TemplateEAN13, PatternEAN13, CodeLengthEAN13},
    {TemplateEAN8, PatternEAN8, CodeLengthEAN8},
    {TemplateCode39, PatternCode39, CodeLengthCode39},
};

// The table entry of a symbology, or nullptr for a value outside the enumeration.
constexpr const TSymbologyEntry* FindSymbology(TSymbology symbology)
{
    switch (symbology) {
    case syEAN13:
    case syEAN8:
    case syCode39:
        return &SymbologyTable[symbology];
    }
    return nullptr;
}

// The longest code text of a symbology (12, 7 or 15); 0 for a value outside the enumeration.
constexpr int MaxCodeLength(TSymbology symbology)
{
    const TSymbologyEntry* entry = FindSymbology(symbology);
    return entry != nullptr ? entry->CodeLength : 0;
}
