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
        Store(to + (count & 8), Load<std::uint32_t>(from + (count & 8)));
    if ((count & 2) != 0)
        Store(to + (count & 12), Load<std::uint16_t>(from + (count & 12)));
    if ((count & 1) != 0)
        to[count & 14] = from[count & 14];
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
        tail = Load<std::uint32_t>(from + (count & 8));
    if ((count & 2) != 0)
        tail |= std::uint64_t{Load<std::uint16_t>(from + (count & 12))} << (8 * (count & 4));
    if ((count & 1) != 0)
        tail |= std::uint64_t{static_cast<unsigned char>(from[count & 14])} << (8 * (count & 6));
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
        Store(to + (count & 8), static_cast<std::uint32_t>(tail));
    if ((count & 2) != 0)
        Store(to + (count & 12), static_cast<std::uint16_t>(tail >> (8 * (count & 4))));
    if ((count & 1) != 0)
        to[count & 14] = static_cast<char>(tail >> (8 * (count & 6)));
}
