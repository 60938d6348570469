#pragma once

#include "platform/rtl/LowLevelIO.h"

#include <bit>
#include <cstddef>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A line buffer of the file conversion: up to 1,024 bytes of a line and the terminating NUL.
inline constexpr int LineBufferSize = 1025;

// The parts of ReadTextLine that the header needs.
namespace textline {

inline constexpr char CarriageReturn = '\r';

// Reads a line into room bytes of buffer with the layer's calls: the line that ReadShortLine does not take.
int ReadAnyLine(int file, char* buffer, unsigned room);

#if defined(__SSE2__)
// Reads a line whose CR and the byte after it are among the first 17 bytes that the layer holds, as a line of
// a list file mostly is: returns its length, or -1, having read nothing, for any other line. The buffer
// gets one store of 16 bytes: the line, its NUL in the CR's place and the buffer's own bytes behind it, so
// that the reads of the line that follow take it from that store; they would wait for several smaller ones.
inline int ReadShortLine(int file, char* buffer) {
    std::string_view ahead = rtl::buffered(file);
    if (ahead.size() < 17)
        return -1;
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ahead.data()));
    unsigned crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(CarriageReturn))));
    if (crs == 0)
        return -1;
    int length = std::countr_zero(crs);
    __m128i index = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m128i end = _mm_set1_epi8(static_cast<char>(length));
    __m128i kept = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer));
    __m128i line =
        _mm_or_si128(_mm_and_si128(bytes, _mm_cmplt_epi8(index, end)), _mm_and_si128(kept, _mm_cmpgt_epi8(index, end)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer), line);
    rtl::skipBuffered(file, static_cast<std::size_t>(length) + 2);
    return length;
}
#endif

}  // namespace textline

// Reads one line of a list file, opened for reading with rtl::open, as one-byte reads would: it consumes
// the line's bytes, its CR and the byte after the CR, and nothing beyond.
// A line ends at CR, and the one byte after the CR is read and dropped whatever it is (the LF of CR LF);
// LF alone is an ordinary byte, and so is NUL. Up to size - 1 bytes of the line are stored in buffer,
// NUL-terminated; the rest of a longer line is read and dropped. buffer may be null; when it is not,
// its first byte is set to NUL, also for a size of 0 (a negative size counts as 0). Nothing behind the NUL
// changes. A read that fails in a line's middle ends the line as the file's end would; the next call reads on.
// Returns the count of stored bytes, or -1 when the file ends or a read fails before a byte is stored:
//   "ab" CR LF CR LF "c"  ->  2 "ab", 0 "", 1 "c", -1
//   size 3, "abcdef" CR LF  ->  2 "ab", and the next call starts after the LF
//   no buffer, "abc" CR LF  ->  0;   no buffer, "abc"  ->  -1
// Inline, so that a short line costs no call: the conversion reads millions of them.
inline int ReadTextLine(int file, char* buffer, int size) {
    // Without a buffer nothing is stored, as with a size of 0.
    unsigned room = buffer != nullptr && size > 1 ? static_cast<unsigned>(size - 1) : 0;
#if defined(__SSE2__)
    if (room >= 16) {
        int length = textline::ReadShortLine(file, buffer);
        if (length >= 0)
            return length;
    }
#endif
    return textline::ReadAnyLine(file, buffer, room);
}
