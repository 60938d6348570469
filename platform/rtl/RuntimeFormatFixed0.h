#pragma once

#include "platform/rtl/AnsiString.h"

// The runtime library's format "%0.0f", as the stepper writes the code number (0 or more, or
// positive infinity).
//  1. Positive infinity is "+INF".
//  2. Otherwise decimal digits with no sign, point, fraction or grouping, and no leading zero:
//     the value rounded to the nearest integer, a tie to the even neighbour. Every whole number
//     up to 2^53 is written exactly, and so is every double below 10^19.
//  3. From 10^19 on, 19 significant digits, correctly rounded from the exact value (a tie to
//     even), and the remaining places written as "0". Where the rounding carries into a new
//     leading digit, the text is that power of ten. (The runtime library is known to keep a
//     20th digit for some values just above a power of ten; we keep 19 everywhere.)
//  4. From 10^40 on the exponent form: the first digit, ".", the next 39 digits (the 20th on
//     being "0"), "e+" and the exponent in at least two digits: 45 characters for the
//     exponents 40 to 99, 46 for 100 to 308.
// Values that the stepper never writes: a negative value is written as its magnitude after
// "-" ("-0" for a negative one that rounds to 0), negative infinity is "-INF", not-a-number
// "+NAN" or "-NAN" by its sign; so each text reads back as its value.
//   0 -> "0";  0.5 -> "0";  1.5, 2.5 -> "2";  3.5 -> "4";  0.51 -> "1"
//   9007199254740992 (2^53) -> "9007199254740992";  2e16 -> "20000000000000000"
//   9999999999999997952 (the largest double below 10^19) -> "9999999999999997952"
//   1e19 -> "10000000000000000000"
//   12345678901234567890 (the double 12345678901234567168) -> "12345678901234567170"
//   1e23 (the double 99999999999999991611392) -> "99999999999999991610000"
//   9999999999999999e24 (the largest double below 10^40, 9999999999999999094860...)
//        -> "9999999999999999095000000000000000000000", 40 characters
//   1e40 (the double 10000000000000000303786028427003666890752)
//        -> "1.000000000000000030000000000000000000000e+40"
//   1.7976931348623157e308 -> "1.797693134862315708000000000000000000000e+308"
//   +infinity -> "+INF";  -2.5 -> "-2";  -0.3 -> "-0";  -infinity -> "-INF"
AnsiString RuntimeFormatFixed0(double value);
