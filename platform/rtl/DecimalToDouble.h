#pragma once

#include "platform/rtl/DecimalDigits.h"

// What becomes of a magnitude below the smallest subnormal double, 2^-1074.
enum class TinyMagnitude {
    RoundToNearest,  // as IEEE 754: above 2^-1075 it rounds up to 2^-1074
    FlushToZero,     // every magnitude below 2^-1074 gives 0
};

// The double nearest to the decimal number, a tie going to the even neighbour; positive
// infinity when the nearest is beyond the largest double (from 2^1024 - 2^970 on).
// Digits may carry leading and trailing zeros. Exact integer arithmetic, so every decimal
// text converts correctly rounded; only the first 800 significant digits are kept, with any
// further non-zero digit as a sticky 1, which leaves the rounding unchanged (a tie between
// doubles has at most 768 digits).
//   {"1", 0}                   -> 1
//   {"15", -1}                 -> 0.15 (the double nearest to it)
//   {"9007199254740993", 15}   -> 9007199254740992 (2^53 + 1, a tie: to the even 2^53)
//   {"90071992547409930001", 15} -> 9007199254740994 (just above that tie)
//   {"17976931348623157", 308} -> 1.7976931348623157e308, the largest double
//   {"17976931348623159", 308} -> infinity (past the halfway point to 2^1024)
//   {"5", -324}                -> 2^-1074, the smallest subnormal
//   {"3", -324}                -> 2^-1074, or 0 with FlushToZero
//   {"2", -324}                -> 0 (below 2^-1075)
//   {"", 0}                    -> 0
double DecimalToDouble(const DecimalDigits& number, TinyMagnitude tiny = TinyMagnitude::RoundToNearest);
