#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"

#include <bit>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char CarriageReturn = '\r';

// Where the dropped bytes of a line go: they are read in pieces, as the stored ones are.
constexpr unsigned DropSize = 1024;

// Reads up to room bytes of the line into out and stops after its CR. Returns how many bytes came, the
// CR included, and sets goesOn to false when the line ended without CR: a short read without CR comes only
// at the end of the file or at a failed read, and either ends the line as a one-byte read would.
unsigned ReadPiece(int file, char* out, unsigned room, bool& goesOn) {
    int got = rtl::readUntil(file, out, room, CarriageReturn);
    if (got <= 0) {
        goesOn = false;
        return 0;
    }
    unsigned count = static_cast<unsigned>(got);
    if (count < room && out[count - 1] != CarriageReturn)
        goesOn = false;
    return count;
}

// Reads and drops the rest of a line longer than the buffer's room, up to its CR. Returns whether the
// CR came.
bool DropRestOfLine(int file) {
    char dropped[DropSize];
    bool goesOn = true;
    while (goesOn) {
        unsigned got = ReadPiece(file, dropped, DropSize, goesOn);
        if (got > 0 && dropped[got - 1] == CarriageReturn)
            return true;
    }
    return false;
}

// Reads a line into room bytes of buffer with the layer's calls: the line that ReadShortLine does not
// take. Out of the way of the short lines, which need neither its stack nor its calls.
[[gnu::noinline]] int ReadAnyLine(int file, char* buffer, unsigned room) {
    int got = room > 0 ? rtl::readUntil(file, buffer, room, CarriageReturn) : 0;
    if (got > 0 && buffer[got - 1] == CarriageReturn) {
        // The CR came into the buffer too; the NUL takes its place.
        buffer[got - 1] = '\0';
        char byte;
        rtl::read(file, &byte, 1);
        return got - 1;
    }
    // The last line of the file, a line cut by a failed read, or one longer than the room.
    unsigned count = got > 0 ? static_cast<unsigned>(got) : 0;
    bool ended = got >= 0 && count == room && DropRestOfLine(file);
    if (ended) {
        char byte;
        rtl::read(file, &byte, 1);
    }
    if (buffer != nullptr)
        buffer[count] = '\0';
    return ended || count > 0 ? static_cast<int>(count) : -1;
}

#if defined(__SSE2__)
// Reads a line whose CR and the byte after it are among the first 17 bytes that the layer holds, as a line of
// a list file mostly is: returns its length, or -1, having read nothing, for any other line. The buffer
// gets one store of 16 bytes: the line, its NUL in the CR's place and the buffer's own bytes behind it, so
// that the reads of the line that follow take it from that store; they would wait for several smaller ones.
int ReadShortLine(int file, char* buffer) {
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

}  // namespace

int ReadTextLine(int file, char* buffer, int size) {
    // Without a buffer nothing is stored, as with a size of 0.
    unsigned room = buffer != nullptr && size > 1 ? static_cast<unsigned>(size - 1) : 0;
#if defined(__SSE2__)
    if (room >= 16) {
        int length = ReadShortLine(file, buffer);
        if (length >= 0)
            return length;
    }
#endif
    return ReadAnyLine(file, buffer, room);
}
