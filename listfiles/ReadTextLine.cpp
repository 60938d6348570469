#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"

namespace {
constexpr char CarriageReturn = '\r';
}

int ReadTextLine(int file, char* buffer, int size) {
    // Without a buffer nothing is stored, as with a size of 0.
    char* stored = buffer;
    char* const full = buffer != nullptr && size > 1 ? buffer + (size - 1) : buffer;
    char byte;
    bool ended = false;
    while (!ended && rtl::read(file, &byte, 1) == 1) {
        if (byte == CarriageReturn) {
            rtl::read(file, &byte, 1);
            ended = true;
        } else if (stored != full) {
            *stored++ = byte;
        }
    }
    // The NUL goes only behind the last stored byte: a NUL behind every byte, each overwritten by the
    // next, leaves the same bytes.
    if (buffer != nullptr)
        *stored = '\0';
    const int count = static_cast<int>(stored - buffer);
    return ended || count > 0 ? count : -1;
}
