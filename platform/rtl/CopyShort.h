#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Short texts handed from one function to the next are written and read in the same pieces: 8, 4, 2 and 1
// bytes, the widest first, none overlapping (16 bytes are two pieces of 8). A read is then served by the
// one store that wrote its bytes; a read that spans two stores, as two overlapping moves leave them, waits
// until both have reached the cache (a store forwarding stall).

namespace shortbytes {

template <typename TWord>
[[gnu::always_inline]] inline TWord Load(const char* from) {
    TWord word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

template <typename TWord>
[[gnu::always_inline]] inline void Store(char* to, TWord word) {
    std::memcpy(to, &word, sizeof word);
}

// Where the piece of size bytes of a text of count bytes (below 16) lies: behind the wider pieces, which
// the bits of count above size give. The one definition of the pieces that every function here uses.
constexpr std::size_t PieceAt(std::size_t count, std::size_t size) { return count & (16 - 2 * size); }

// Where that piece lies in its word of TShortBytes, in bits.
constexpr unsigned ShiftInWord(std::size_t count, std::size_t size) {
    return static_cast<unsigned>(8 * (PieceAt(count, size) % 8));
}

}  // namespace shortbytes

// Copies count bytes, count at most 16, in its pieces. A memcpy of a size known only at run time is a
// call into the C library: about 13 instructions and a call for a line of the export.
[[gnu::always_inline]] inline void CopyShort(char* to, const char* from, std::size_t count) {
    using namespace shortbytes;
    if ((count & 16) != 0) {
        Store(to, Load<std::uint64_t>(from));
        Store(to + 8, Load<std::uint64_t>(from + 8));
        return;
    }
    if ((count & 8) != 0)
        Store(to, Load<std::uint64_t>(from));
    if ((count & 4) != 0)
        Store(to + PieceAt(count, 4), Load<std::uint32_t>(from + PieceAt(count, 4)));
    if ((count & 2) != 0)
        Store(to + PieceAt(count, 2), Load<std::uint16_t>(from + PieceAt(count, 2)));
    if ((count & 1) != 0)
        to[PieceAt(count, 1)] = from[PieceAt(count, 1)];
}

// Up to 16 bytes in two words, the first byte lowest in Low; zeros above the bytes held.
struct TShortBytes {
    std::uint64_t Low;
    std::uint64_t High;
};

static_assert(std::endian::native == std::endian::little, "a word holds its first byte lowest");

// The count bytes at from, count at most 16, read in their pieces.
[[gnu::always_inline]] inline TShortBytes LoadShort(const char* from, std::size_t count) {
    using namespace shortbytes;
    if ((count & 16) != 0)
        return {Load<std::uint64_t>(from), Load<std::uint64_t>(from + 8)};
    std::uint64_t tail = 0;
    if ((count & 4) != 0)
        tail = Load<std::uint32_t>(from + PieceAt(count, 4));
    if ((count & 2) != 0)
        tail |= std::uint64_t{Load<std::uint16_t>(from + PieceAt(count, 2))} << ShiftInWord(count, 2);
    if ((count & 1) != 0)
        tail |= std::uint64_t{static_cast<unsigned char>(from[PieceAt(count, 1)])} << ShiftInWord(count, 1);
    if ((count & 8) != 0)
        return {Load<std::uint64_t>(from), tail};
    return {tail, 0};
}

// Stores the first count bytes, count at most 16, in their pieces.
[[gnu::always_inline]] inline void StoreShort(char* to, const TShortBytes& bytes, std::size_t count) {
    using namespace shortbytes;
    if ((count & 16) != 0) {
        Store(to, bytes.Low);
        Store(to + 8, bytes.High);
        return;
    }
    if ((count & 8) != 0)
        Store(to, bytes.Low);
    const std::uint64_t tail = (count & 8) != 0 ? bytes.High : bytes.Low;
    if ((count & 4) != 0)
        Store(to + PieceAt(count, 4), static_cast<std::uint32_t>(tail));
    if ((count & 2) != 0)
        Store(to + PieceAt(count, 2), static_cast<std::uint16_t>(tail >> ShiftInWord(count, 2)));
    if ((count & 1) != 0)
        to[PieceAt(count, 1)] = static_cast<char>(tail >> ShiftInWord(count, 1));
}
