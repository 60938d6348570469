#pragma once

#include "checkcode/Symbology.h"
#include "platform/rtl/AnsiString.h"

// The Code 39 characters in value order: a character's value is its index.
inline constexpr char Code39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// The result of a code text that is not a valid code of its symbology.
inline constexpr char InvalidCodeMark[] = "?";

enum TCheckError {
    ceNone,     // the prepared text fits and every character has a value
    ceNoMatch,  // the prepared text does not fit the symbology's pattern
    ceNoValue,  // a Code 39 character without a value (an ASCII small letter)
};

// 256 characters and the NUL; a code text never longer than 15 goes into it.
constexpr int CodeBufferSize = 257;

// The code text with its check character appended, EAN texts first padded with zeros on the left:
//   ComputeCheckCode("123", syEAN13)     -> "0000000001236"
//   ComputeCheckCode("12", syEAN8)       -> "00000123"
//   ComputeCheckCode("Z3", syCode39)     -> "Z3 "  (a check character may be a blank)
//   ComputeCheckCode("", any)            -> ""
//   ComputeCheckCode("12a", syEAN13)     -> "?"   (also any text over the symbology's length, and "abc"
//                                                  under Code 39, which has no small letters)
// Nothing is trimmed; blanks belong to the code text. No state, no exceptions.
AnsiString ComputeCheckCode(AnsiString text, TSymbology symbology);
