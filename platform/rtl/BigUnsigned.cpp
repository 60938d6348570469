/*
 * Does arithmetic on 32-bit limbs, lowest first, in a fixed array of which the first used_ are in
 * use. Two rules hold between calls: the top used limb is nonzero, so zero has used_ == 0, and the
 * limbs from used_ upward are zero. The operations that change a number end in Trim to restore the
 * first rule, and BitLength and Compare depend on it. Decimal output divides a copy, so the number
 * itself is kept.
 */
#include "platform/rtl/BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    while (value != 0) {
        limbs_[used_++] = static_cast<std::uint32_t>(value);
        value >>= 32;
    }
}

int BigUnsigned::BitLength() const
{
    if (used_ == 0)
        return 0;
    // The top limb is nonzero, so 2^32 gives 1 * 32 + 1 = 33.
    return (used_ - 1) * 32 + static_cast<int>(std::bit_width(limbs_[used_ - 1]));
}

bool BigUnsigned::LowBitsAreZero(int count) const
{
    int whole = std::min(count / 32, used_);
    for (int i = 0; i < whole; ++i)
        if (limbs_[i] != 0)
            return false;
    int rest = count % 32;
    if (rest == 0 || whole >= used_)
        return true;
    return (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) == 0;
}

std::uint64_t BigUnsigned::Low64() const
{
    // Needs no look at used_, since unused limbs hold zero.
    return (static_cast<std::uint64_t>(limbs_[1]) << 32) | limbs_[0];
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (int i = 0; i < used_; ++i) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
        std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
        limbs_[i] = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        assert(used_ < kLimbs);
        limbs_[used_++] = static_cast<std::uint32_t>(carry);
    }
    Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(int exponent)
{
    // The largest power of five that fits a limb; exponent 30 takes it twice, then 5^4 = 625.
    constexpr std::uint32_t kFiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13)
        MultiplyAdd(kFiveToThe13, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    MultiplyAdd(rest, 0);
}

void BigUnsigned::ShiftLeft(int bits)
{
    if (used_ == 0)
        return;
    assert(BitLength() + bits <= kLimbs * 32);
    int limbShift = bits / 32;
    int bitShift = bits % 32;
    std::array<std::uint32_t, kLimbs> shifted{};
    for (int i = 0; i < used_; ++i) {
        // Widening keeps the bits pushed out of the limb for the next one up. A shift by 36 moves
        // one whole limb and 4 bits.
        std::uint64_t wide = static_cast<std::uint64_t>(limbs_[i]) << bitShift;
        shifted[i + limbShift] |= static_cast<std::uint32_t>(wide);
        if (i + limbShift + 1 < kLimbs)
            shifted[i + limbShift + 1] |= static_cast<std::uint32_t>(wide >> 32);
    }
    limbs_ = shifted;
    used_ = std::min(used_ + limbShift + 1, kLimbs);
    Trim();
}

void BigUnsigned::ShiftRight(int bits)
{
    int limbShift = bits / 32;
    int bitShift = bits % 32;
    std::array<std::uint32_t, kLimbs> shifted{};
    for (int i = limbShift; i < used_; ++i) {
        // The limb starts in the upper half, so the bits shifted out of it land in the lower half
        // and go to the limb below; below limb 0 they are dropped.
        std::uint64_t wide = (static_cast<std::uint64_t>(limbs_[i]) << 32) >> bitShift;
        shifted[i - limbShift] |= static_cast<std::uint32_t>(wide >> 32);
        if (i - limbShift >= 1)
            shifted[i - limbShift - 1] |= static_cast<std::uint32_t>(wide);
    }
    limbs_ = shifted;
    used_ = std::max(used_ - limbShift, 0);
    Trim();
}

void BigUnsigned::Subtract(const BigUnsigned& other)
{
    assert(Compare(*this, other) >= 0);
    std::int64_t borrow = 0;
    for (int i = 0; i < used_; ++i) {
        std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - (i < other.used_ ? other.limbs_[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        // A negative difference gets 2^32 back: 0 - 1 stores 0xFFFFFFFF and borrows 1 from the
        // next limb.
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

std::uint32_t BigUnsigned::DivideBy(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    // Runs from the top limb down. The remainder stays below the divisor, which must not be 0, so
    // each quotient fits one limb.
    for (int i = used_ - 1; i >= 0; --i) {
        std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

std::string BigUnsigned::ToDecimal() const
{
    constexpr std::uint32_t kChunk = 1000000000;  // nine digits at a time
    BigUnsigned rest = *this;
    std::string digits;
    do {
        std::uint32_t chunk = rest.DivideBy(kChunk);
        // Each chunk yields nine digits, inner zeros included: 1000000005 gives chunks 5 and 1.
        // The surplus zeros of the last chunk are popped before the digits are reversed.
        for (int i = 0; i < 9; ++i) {
            digits.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    } while (!rest.IsZero());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::reverse(digits.begin(), digits.end());
    return digits;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b)
{
    // Works only on trimmed numbers, where more limbs means a larger value.
    if (a.used_ != b.used_)
        return a.used_ < b.used_ ? -1 : 1;
    for (int i = a.used_ - 1; i >= 0; --i)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::Trim()
{
    while (used_ > 0 && limbs_[used_ - 1] == 0)
        --used_;
}
