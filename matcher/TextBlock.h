#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Up to 16 bytes of a NUL-terminated text from a given byte on, tested all at once. They are read whole even
// where the text ends among them, as the C library's string functions read, but never across a 4096-byte
// boundary, so never into another page: near one the block ends there. Every caller stops at the first NUL
// and leaves the bytes behind it out of its result.
class TTextBlock {
public:
    static constexpr int Size = 16;

    // The bytes past the text's NUL are no object of the program, so the sanitizer is kept out of this read.
    [[gnu::no_sanitize_address]] explicit TTextBlock(const unsigned char* start) {
        constexpr std::uintptr_t PageSize = 4096;
        const auto inPage = static_cast<int>(reinterpret_cast<std::uintptr_t>(start) % PageSize);
        // Near the boundary the aligned block that holds start is read, and its bytes before start skipped.
        skipped_ = inPage <= static_cast<int>(PageSize) - Size ? 0 : inPage % Size;
        const unsigned char* block = start - skipped_;
#if defined(__SSE2__)
        bytes_ = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
#else
        std::memcpy(bytes_, block, Size);
#endif
    }

    // How many bytes from start on the block holds.
    int Count() const { return Size - skipped_; }

    // One bit per byte, the lowest for start: set where the byte equals value. No bit from Count() up.
    unsigned Equal(unsigned char value) const {
#if defined(__SSE2__)
        return Mask(_mm_cmpeq_epi8(bytes_, _mm_set1_epi8(static_cast<char>(value))));
#else
        unsigned bits = 0;
        for (int i = 0; i < Size; ++i)
            bits |= static_cast<unsigned>(bytes_[i] == value) << i;
        return bits >> skipped_;
#endif
    }

    // The same, set where the byte lies from first to last; last - first below 255.
    unsigned InRange(unsigned char first, unsigned char last) const {
#if defined(__SSE2__)
        // An unsigned comparison made signed: the distance from first, moved down by 128.
        const __m128i distance = _mm_sub_epi8(bytes_, _mm_set1_epi8(static_cast<char>(first)));
        const __m128i shifted = _mm_xor_si128(distance, _mm_set1_epi8(static_cast<char>(0x80)));
        const __m128i limit = _mm_set1_epi8(static_cast<char>(last - first - 0x7F));
        return Mask(_mm_cmplt_epi8(shifted, limit));
#else
        unsigned bits = 0;
        for (int i = 0; i < Size; ++i)
            bits |= static_cast<unsigned>(bytes_[i] >= first && bytes_[i] <= last) << i;
        return bits >> skipped_;
#endif
    }

private:
#if defined(__SSE2__)
    unsigned Mask(__m128i bytes) const { return static_cast<unsigned>(_mm_movemask_epi8(bytes)) >> skipped_; }
    __m128i bytes_;
#else
    unsigned char bytes_[Size];
#endif
    int skipped_;
};
