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
// point value", the text unchanged; a value beyond the largest double raises EOverflow
// "Floating point overflow"; a value too small for a double reads as 0.
// With DecimalSeparator '.':
//   "12", " 12 ", "+12", "012" -> 12
//   "-3"       -> -3
//   "12.5"     -> 12.5
//   ".5"       -> 0.5;   "5." -> 5;   "." -> 0;   "-." -> -0
//   "1E3", "1e+3", "10000e-1" -> 1000
//   "1E", "1E+" -> 1
//   "1E500", "1E400", "1.8E308" -> EOverflow
//   "1E-400", "1E-500" -> 0
//   "1E5000", "1E-5000" -> EConvertError (the exponent's digits pass 500)
//   "", " ", "+", "-", "E5", "12a", "1 2", "- 5", "1,5", "1.2.3", "0x10", "INF", "NAN",
//   "\t1", "1\t" -> EConvertError
// With DecimalSeparator ',': "1,5" -> 1.5; "1.5" -> EConvertError.
double StrToFloat(const AnsiString& text);
