#pragma once

#include "platform/rtl/AnsiString.h"

// The class library's general number format with 15 significant digits (the export's line
// code texts).
//  1. 0 and -0 give "0"; a negative value begins with "-".
//  2. 15 significant digits by way of 18: the exact value rounded to 18 significant digits
//     (a tie to even), then rounded up when its 16th digit is 5 or more and cut otherwise;
//     trailing zeros dropped.
//  3. With the rounded value as d.ddd x 10^e, for e from -4 to 14 the fixed form: the integer
//     digits (a single "0" below 1), then DecimalSeparator and the fraction digits where any
//     remain.
//  4. Otherwise the exponent form: the first digit, DecimalSeparator and the other digits if
//     any, "E", "-" for a negative exponent (never "+"), the exponent without leading zeros.
// Infinity and not-a-number, which no export produces, give "INF", "-INF" and "NAN".
// With DecimalSeparator '.':
//   0, -0 -> "0";  123 -> "123";  -3 -> "-3";  12.5 -> "12.5";  0.05 -> "0.05"
//   0.0001 -> "0.0001";  0.00001 -> "1E-5";  -0.000123 -> "-0.000123";  -0.0000123 -> "-1.23E-5"
//   999999999999999 -> "999999999999999";  1e15 -> "1E15"
//   1e15 + 1 ... 1e15 + 4 -> "1E15";  1e15 + 5 -> "1.00000000000001E15"
//   999999999999999.5 -> "1E15" (the rounding carries into the exponent form)
//   0.1 + 0.2 -> "0.3";  1.0 / 3 -> "0.333333333333333";  2.0 / 3 -> "0.666666666666667"
//   1.000000000000145 -> "1.00000000000015" (exactly 1.000000000000144995...: 18 digits
//                        end "...14500", so the 16th is 5, below halfway though it lies)
//   123456789012345678 -> "1.23456789012346E17"
//   1.7976931348623157e308 -> "1.79769313486232E308";  2^-1074 -> "4.94065645841247E-324"
// With DecimalSeparator ',': 12.5 -> "12,5";  1.5e20 -> "1,5E20".
AnsiString FloatToStr(double value);
