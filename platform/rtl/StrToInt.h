#pragma once

#include "platform/rtl/AnsiString.h"

// The class library's conversion of a text to a signed 32-bit integer (the export count).
//  - Spaces (0x20) at the start are skipped; no other blank, and nothing may follow the number.
//  - Then "+" or "-" and one or more decimal digits (leading zeros are decimal too), or, with
//    no sign, one of "$", "x", "X", "0x", "0X" and one or more hexadecimal digits.
//  - A decimal value outside -2147483648..2147483647 is refused. A hexadecimal value is a
//    32-bit pattern: up to $7FFFFFFF positive, $80000000..$FFFFFFFF negative as in the
//    register, more than 8 significant hexadecimal digits refused.
//  - Everything else raises EConvertError "'<text>' is not a valid integer value", the text
//    unchanged.
//   "12", " 12", "+12", "012"  -> 12
//   "$1A", "x1a", "0X1A"       -> 26
//   "0", "-0"                  -> 0
//   "-5"                       -> -5
//   "2147483647", "-2147483648" -> the limits; "2147483648" -> EConvertError
//   "$7FFFFFFF" -> 2147483647; "$FFFFFFFF" -> -1; "$100000000" -> EConvertError
//   "", " ", "12 ", "1 2", "- 5", "-$5", "+0x5", "0x", "$", "12a", "\t12" -> EConvertError
int StrToInt(const AnsiString& text);
