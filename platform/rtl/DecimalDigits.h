#pragma once

#include <cstdint>
#include <string>

// A non-negative decimal number in scientific form: the digits d1 d2 ... dn stand for
// d1.d2...dn x 10^Exponent. Digits holds '0'..'9' and starts with a non-zero digit; zero has
// no digits (and Exponent 0).
struct DecimalDigits {
    std::string Digits;
    std::int64_t Exponent = 0;
};

// The exact decimal value of the magnitude of a finite double, without trailing zeros.
//   1.5     -> {"15", 0}
//   1e15    -> {"1", 15}
//   -0.1    -> {"1000000000000000055511151231257827021181583404541015625", -1}
//   2^-1074 -> 751 digits "49406564584124654...", -324
//   0, -0   -> {"", 0}
DecimalDigits ExactDecimalDigits(double value);

// How RoundDecimalDigits settles a tie.
enum class DecimalTie { ToEven, Up };

// Rounds to `count` significant digits, a tie as `tie` says, and drops trailing zeros.
// A count of 0 rounds to the place above the first digit, a negative count gives zero.
//   {"125", 0}  to 2 -> {"12", 0}     (1.25 -> 1.2)
//   {"135", 0}  to 2 -> {"14", 0}     (1.35 -> 1.4)
//   {"1251", 0} to 2 -> {"13", 0}     (above the tie)
//   {"9995", 2} to 3 -> {"1", 3}      (999.5 -> 1000)
//   {"5", -1}   to 0 -> {"", 0}       (0.5 -> 0)
//   {"51", -1}  to 0 -> {"1", 0}      (0.51 -> 1)
//   {"12", 0}   to 5 -> {"12", 0}     (nothing to round)
//   {"125", 0}  to 2, DecimalTie::Up -> {"13", 0}
void RoundDecimalDigits(DecimalDigits& number, std::int64_t count, DecimalTie tie = DecimalTie::ToEven);

// The decimal digits of an unsigned integer: 0 -> "0", 308 -> "308".
std::string DecimalOf(std::uint64_t value);
