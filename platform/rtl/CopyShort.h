#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies count bytes, count at most 16, with two overlapping moves of the widest size that fits. A memcpy
// of a size known only at run time is a call into the C library: about 13 instructions and a call for a
// line of the export, of which it copies a few at every line.
inline void CopyShort(char* to, const char* from, std::size_t count) {
    auto moveTwo = [&](auto word) {
        decltype(word) last;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(&last, from + count - sizeof last, sizeof last);
        std::memcpy(to, &word, sizeof word);
        std::memcpy(to + count - sizeof last, &last, sizeof last);
    };
    if (count >= 8)
        moveTwo(std::uint64_t{});
    else if (count >= 4)
        moveTwo(std::uint32_t{});
    else if (count >= 2)
        moveTwo(std::uint16_t{});
    else if (count == 1)
        *to = *from;
}
