#pragma once

#include "platform/rtl/AnsiString.h"

// The class library's conversion of a text to a double (the export's code number).
//  1. Spaces (0x20) at the start are skipped.
//  2. An optional "+" or "-".
//  3. Decimal digits, optionally DecimalSeparator and more digits; at least one digit or the
//     separator, which alone reads as 0. No thousands separator.
//  4. An optional exponent: "E" or "e", an optional sign, digits; none count as 0. Digits are
//     taken while the exponent is below 500; a further digit refuses the text.
//  5. Spaces at the end are skipped; then the text must end.
// The value is the double nearest to the decimal number (a tie to even), so whole numbers are
// exact up to 2^53. A refused text raises EConvertError "'<text>' is not a valid floating
// point value", the text unchanged. The ends are those of rounding to nearest: a magnitude
// that rounds past the largest double (2^1024 - 2^970, halfway from it to 2^1024, and above)
// raises EOverflow "Floating point overflow"; one that rounds to 0 (2^-1075 and below) reads
// as 0 with its sign.
// With DecimalSeparator '.':
//   "12", " 12 ", "+12", "012" -> 12
//   "-3"       -> -3
//   "12.5"     -> 12.5
//   ".5"       -> 0.5;   "5." -> 5;   "." -> 0;   "-." -> -0
//   "1E3", "1e+3", "10000e-1" -> 1000
//   "1E", "1E+" -> 1
//   "1.7976931348623158E308" -> the largest double
//   "1.7976931348623159E308", "1.8E308", "1E400", "1E500" -> EOverflow
//   "3E-324" -> 2^-1074, the smallest subnormal;   "1E-400", "1E-500" -> 0
//   "1E5000", "1E-5000" -> EConvertError (the exponent's digits pass 500)
//   "", " ", "+", "-", "E5", "12a", "1 2", "- 5", "1,5", "1.2.3", "0x10", "INF", "NAN",
//   "\t1", "1\t" -> EConvertError
// With DecimalSeparator ',': "1,5" -> 1.5; "1.5" -> EConvertError.
double StrToFloat(const AnsiString& text);
