#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"

#include <cstring>
#include <string_view>

namespace {

// Where the dropped bytes of a line go: they are read in pieces, as the stored ones are.
constexpr unsigned DropSize = 1024;

// Reads up to room bytes of the line into out and stops after its CR. Returns how many bytes came, the
// CR included, and sets goesOn to false when the line ended without CR: a short read without CR comes only
// at the end of the file or at a failed read, and either ends the line as a one-byte read would.
unsigned ReadPiece(int file, char* out, unsigned room, bool& goesOn) {
    int got = rtl::readUntil(file, out, room, textline::CarriageReturn);
    if (got <= 0) {
        goesOn = false;
        return 0;
    }
    unsigned count = static_cast<unsigned>(got);
    if (count < room && out[count - 1] != textline::CarriageReturn)
        goesOn = false;
    return count;
}

// Reads and drops the rest of a line longer than the buffer's room, up to its CR. Returns whether the
// CR came. What the layer holds already is searched where it lies and skipped, with no copy; a piece read
// into dropped fills the layer's read-ahead again.
bool DropRestOfLine(int file) {
    char dropped[DropSize];
    bool goesOn = true;
    while (goesOn) {
        std::string_view ahead = rtl::buffered(file);
        if (!ahead.empty()) {
            const void* cr = std::memchr(ahead.data(), textline::CarriageReturn, ahead.size());
            rtl::skipBuffered(file, cr != nullptr
                                        ? static_cast<std::size_t>(static_cast<const char*>(cr) - ahead.data()) + 1
                                        : ahead.size());
            if (cr != nullptr)
                return true;
            continue;
        }
        unsigned got = ReadPiece(file, dropped, DropSize, goesOn);
        if (got > 0 && dropped[got - 1] == textline::CarriageReturn)
            return true;
    }
    return false;
}

}  // namespace

// Out of the way of the short lines, which need neither its stack nor its calls.
int textline::ReadAnyLine(int file, char* buffer, unsigned room) {
    int got = room > 0 ? rtl::readUntil(file, buffer, room, textline::CarriageReturn) : 0;
    if (got > 0 && buffer[got - 1] == textline::CarriageReturn) {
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
