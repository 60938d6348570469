#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A run of byte values from First to Last (Last - First below 255), laid out for TTextBlock::InRange: the
// comparison of 16 bytes made signed takes First and a limit in every byte.
struct TByteRange {
    unsigned char First;
    unsigned char Last;
    alignas(16) unsigned char Firsts[16];
    alignas(16) unsigned char Limits[16];

    constexpr bool Holds(unsigned char byte) const { return byte >= First && byte <= Last; }
};

constexpr TByteRange MakeByteRange(unsigned char first, unsigned char last) {
    TByteRange range{first, last, {}, {}};
    for (int i = 0; i < 16; ++i) {
        range.Firsts[i] = first;
        // The distance from first, moved down by 128, is below this where it is at most last - first.
        range.Limits[i] = static_cast<unsigned char>(last - first - 0x7F);
    }
    return range;
}

// 16 bytes of a NUL-terminated text from a given byte on, tested all at once. They are read whole even where
// the text ends among them, as the C library's string functions read, but only where they lie between two
// 4096-byte boundaries, so within one page; near a boundary the callers step byte by byte. Every caller
// stops at the first NUL and leaves the bytes behind it out of its result.
class TTextBlock {
public:
    static constexpr int Size = 16;

    // Whether the block from start may be read.
    static bool FitsAt(const unsigned char* start) {
        constexpr std::uintptr_t PageSize = 4096;
        return reinterpret_cast<std::uintptr_t>(start) % PageSize <= PageSize - Size;
    }

    // The bytes past the text's NUL are no object of the program, so the sanitizer is kept out of this read.
    [[gnu::no_sanitize_address]] explicit TTextBlock(const unsigned char* start) {
#if defined(__SSE2__)
        bytes_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
#else
        std::memcpy(bytes_, start, Size);
#endif
    }

    // One bit per byte, the lowest for start: set where the byte equals value.
    unsigned Equal(unsigned char value) const {
#if defined(__SSE2__)
        // The byte spread by a multiplication takes one instruction fewer than the byte set in all 16.
        const __m128i values = _mm_set1_epi32(static_cast<int>(value * 0x01010101u));
        return Mask(_mm_cmpeq_epi8(bytes_, values));
#else
        unsigned bits = 0;
        for (int i = 0; i < Size; ++i)
            bits |= static_cast<unsigned>(bytes_[i] == value) << i;
        return bits;
#endif
    }

    // The same, set where the byte lies in range.
    unsigned InRange(const TByteRange& range) const {
#if defined(__SSE2__)
        const auto vector = [](const unsigned char* bytes) {
            return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
        };
        const __m128i distance = _mm_sub_epi8(bytes_, vector(range.Firsts));
        const __m128i shifted = _mm_xor_si128(distance, _mm_set1_epi8(static_cast<char>(0x80)));
        return Mask(_mm_cmplt_epi8(shifted, vector(range.Limits)));
#else
        unsigned bits = 0;
        for (int i = 0; i < Size; ++i)
            bits |= static_cast<unsigned>(range.Holds(bytes_[i])) << i;
        return bits;
#endif
    }

private:
#if defined(__SSE2__)
    static unsigned Mask(__m128i bytes) { return static_cast<unsigned>(_mm_movemask_epi8(bytes)); }
    __m128i bytes_;
#else
    unsigned char bytes_[Size];
#endif
};
