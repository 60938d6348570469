#pragma once

#include "platform/rtl/CopyShort.h"

#include <cstring>
#include <string_view>

// The runtime library's low-level file calls. Every file is in binary mode: bytes pass unchanged and no
// byte ends a file early. Files get the Windows rules that the program relies on, also for root: a file
// whose owner lacks the write bit is read-only (never opened for writing), a directory is never opened
// as a file, and a file that open creates is readable and writable by its user. Only a regular file is
// opened for reading, so that every read comes to an end; for writing, also a device such as /dev/null.
// A FIFO is never opened, and open does not wait for its writer.
//
// Reads and writes go through buffers of the layer, so a one-byte read or a short write is not a system
// call; a write of at least the buffer's size goes straight to the file. A write that the buffer took may
// fail later, when the buffer goes to the file: such a failure is returned by the write that flushes or,
// at the latest, by close.
//
// They live in namespace rtl because their natural names are the POSIX ones. One thread only.
namespace rtl {

// Flags of open; OpenRead and OpenReadWrite choose the access, the others may be or-ed in.
inline constexpr int OpenRead = 0x0000;
inline constexpr int OpenReadWrite = 0x0002;
inline constexpr int OpenCreate = 0x0100;    // create the file when it is missing
inline constexpr int OpenTruncate = 0x0200;  // cut an existing file to 0 bytes (needs OpenReadWrite)
inline constexpr int OpenNoFollow = 0x0400;  // refuse a name that is a symbolic link (ELOOP), not follow it

// Returns a descriptor, or -1 (errno tells why: EACCES for a read-only file, a directory or what is no
// file; ELOOP for a link under OpenNoFollow).
int open(const char* fileName, int flags);

namespace detail {

// The unread bytes of a descriptor's read-ahead, here so that a one-byte read costs a few instructions
// and no call. Empty while writes are pending and for a descriptor that is not open; descriptors from
// FastDescriptors on keep theirs inside the layer.
struct ReadAhead {
    const char* next = nullptr;
    const char* end = nullptr;
};
inline constexpr int FastDescriptors = 256;
inline ReadAhead readAhead[FastDescriptors];

// The free part of a descriptor's write buffer, here so that a write of up to 16 bytes costs a copy and no
// call.
// Empty while a read-ahead is kept, after a failed write and for a descriptor that is not open.
struct WriteRoom {
    char* next = nullptr;
    char* end = nullptr;
};
inline WriteRoom writeRoom[FastDescriptors];

int ReadFile(int file, void* buffer, unsigned count);
int WriteFile(int file, const void* buffer, unsigned count);

}  // namespace detail

// Reads up to count bytes: returns how many (fewer only at the end of the file), 0 at the end of the
// file, or -1 when the read fails before any byte was read.
inline int read(int file, void* buffer, unsigned count) {
    if (count == 1 && static_cast<unsigned>(file) < static_cast<unsigned>(detail::FastDescriptors)) {
        detail::ReadAhead& ahead = detail::readAhead[file];
        if (ahead.next != ahead.end) {
            *static_cast<char*>(buffer) = *ahead.next++;
            return 1;
        }
    }
    return detail::ReadFile(file, buffer, count);
}

// Reads as up to count one-byte reads would that end after the first byte equal to stop: returns how many
// bytes it read, stop included, fewer than count without stop only at the end of the file or at a read
// that failed; 0 at the end of the file, or -1 when the read fails before any byte was read.
//   "ab" CR "c", stop CR, count 9  ->  3 "ab" CR, then 1 "c", then 0;   count 1  ->  1 "a"
int readUntil(int file, char* buffer, unsigned count, char stop);

// The bytes that the next reads give first, as far as the layer holds them already: perhaps none, and none
// for a descriptor from detail::FastDescriptors on. They stay valid until the next call on the descriptor.
inline std::string_view buffered(int file) {
    if (static_cast<unsigned>(file) >= static_cast<unsigned>(detail::FastDescriptors))
        return {};
    const detail::ReadAhead& ahead = detail::readAhead[file];
    return {ahead.next, static_cast<std::size_t>(ahead.end - ahead.next)};
}

// Reads the first count bytes of buffered(file), count from 1 to its size, as count one-byte reads would.
inline void skipBuffered(int file, std::size_t count) { detail::readAhead[file].next += count; }

// Returns count, or -1 when this write or an earlier buffered one could not reach the file.
[[gnu::always_inline]] inline int write(int file, const void* buffer, unsigned count) {
    if (static_cast<unsigned>(file) < static_cast<unsigned>(detail::FastDescriptors)) {
        detail::WriteRoom& room = detail::writeRoom[file];
        // Strictly below, so that an empty room never takes a write. Lines of the list files are short:
        // a longer write is copied by the call.
        if (count <= 16 && count < static_cast<unsigned long>(room.end - room.next)) {
            CopyShort(room.next, static_cast<const char*>(buffer), count);
            room.next += count;
            return static_cast<int>(count);
        }
    }
    return detail::WriteFile(file, buffer, count);
}

// Writes two pieces one after the other, as two writes would; returns firstCount + secondCount, or -1.
// Where the buffer has room for both it is looked at once: the list files write each line and its CR LF so.
[[gnu::always_inline]] inline int write(int file, const void* first, unsigned firstCount, const void* second,
                                        unsigned secondCount) {
    if (static_cast<unsigned>(file) < static_cast<unsigned>(detail::FastDescriptors)) {
        detail::WriteRoom& room = detail::writeRoom[file];
        if (firstCount <= 16 && secondCount <= 16 &&
            firstCount + secondCount < static_cast<unsigned long>(room.end - room.next)) {
            CopyShort(room.next, static_cast<const char*>(first), firstCount);
            CopyShort(room.next + firstCount, static_cast<const char*>(second), secondCount);
            room.next += firstCount + secondCount;
            return static_cast<int>(firstCount + secondCount);
        }
    }
    if (detail::WriteFile(file, first, firstCount) < 0 || detail::WriteFile(file, second, secondCount) < 0)
        return -1;
    return static_cast<int>(firstCount + secondCount);
}

// Returns 0, or -1 when the file could not be closed or buffered bytes could not be written.
// The descriptor is gone either way.
int close(int file);

}  // namespace rtl
