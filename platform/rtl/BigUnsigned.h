#pragma once

#include <array>
#include <cstdint>
#include <string>

// A fixed-size unsigned integer for exact decimal <-> binary conversion of doubles.
// 4,096 bits hold every value the conversions form: at most a 53-bit mantissa times
// 5^1074 (about 2,550 bits), or 800 decimal digits times 2^57 (about 2,720 bits).
// No allocation; going past the capacity is a programming error (asserted).
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    bool IsZero() const { return used_ == 0; }
    int BitLength() const;
    // True when the lowest `count` bits are all zero.
    bool LowBitsAreZero(int count) const;
    // The lowest 64 bits.
    std::uint64_t Low64() const;

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyByPowerOfFive(int exponent);
    void ShiftLeft(int bits);
    void ShiftRight(int bits);
    // Requires *this >= other.
    void Subtract(const BigUnsigned& other);
    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);

    // The decimal digits, no leading zero; "0" for zero.
    std::string ToDecimal() const;

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

private:
    static constexpr int kLimbs = 128;
    void Trim();

    std::array<std::uint32_t, kLimbs> limbs_{};
    int used_ = 0;
};
