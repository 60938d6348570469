#pragma once

// The runtime library's conversion of a text to a double, as the stepper reads the code
// number. It reads the longest number at the start of the text and ignores the rest.
//  1. White space is skipped: 0x20 and 0x09..0x0D; a byte from 0x80 up never is.
//  2. An optional "+" or "-".
//  3. Directly after an explicit sign, upper-case "INF" is infinity and "NAN" a quiet
//     not-a-number, both with that sign, whatever follows. Without a sign, or in lower case,
//     the letters are no number.
//  4. Otherwise a mantissa: digits with at most one "." before, among or after them. The
//     decimal point is "." whatever the locale; "," ends the number.
//  5. After a mantissa with a digit, an optional exponent: "e" or "E", an optional sign and
//     digits; without digits the exponent is 0.
//  6. No mantissa digit reads as 0, as -0 after "-". There is no hexadecimal form.
//  7. The first 19 significant digits count, later ones only set the magnitude. The value is
//     the nearest double (a tie to even), with its sign, and these ends: a magnitude of 2^1024
//     or more is infinity, one below it at most the largest double, even where the nearest
//     double would be infinity (from 2^1024 - 2^970 on); one below 2^-1074 is 0, even where
//     the nearest double would be 2^-1074 (above 2^-1075).
// A null pointer reads as the empty text.
//   "", "abc", "0x10", "INF", "inf", "+inf", "." -> 0
//   "- 5", "-", "-IN" -> -0
//   "12AB", " 12", "\t\n\v\f\r12", "12,5", "12e", "12e+" -> 12;   "\xA0" "12" -> 0
//   "+5" -> 5;   "-5" -> -5;   "2.5" -> 2.5;   ".5" -> 0.5;   "5." -> 5;   "1.2.3" -> 1.2
//   "1e3", "1E3", "1e+3", "10000e-1" -> 1000;   ".e3" -> 0
//   "2e16" -> 2e16;   "1e40" -> the double nearest 10^40
//   "+INF", "+INFINITY", "1e400" -> infinity;   "-INF", "-1e400" -> -infinity
//   "+NAN", "-NAN", "-NANx" -> not-a-number, with the sign
//   "9007199254740993" -> 2^53 (a tie to even);  "9007199254740993.0001" -> 2^53 as well:
//       its 20th significant digit does not count
//   "1.7976931348623157e308", "1.7976931348623159e308", "1.797693134862315907e308",
//       "1.7976931348623159079e308" (its 20th digit does not count) -> the largest double
//   "1.797693134862315908e308", "1.8e308" -> infinity
//   "5e-324", "4.940656458412465442e-324" -> 2^-1074;
//   "4.940656458412465441e-324", "3e-324", "1e-400" -> 0
double RuntimeStrToDouble(const char* text);
