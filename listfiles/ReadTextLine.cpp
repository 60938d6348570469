#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"

namespace {
constexpr char CarriageReturn = '\r';
}

int ReadTextLine(int file, char* buffer, int size)
{
    // Without a buffer nothing is stored, as with a size of 0.
    const int room = buffer != nullptr && size > 1 ? size - 1 : 0;
    int count = 0;
    char byte;
    bool ended = false;
    while (!ended && rtl::read(file, &byte, 1) == 1) {
        if (byte == CarriageReturn) {
            rtl::read(file, &byte, 1);
            ended = true;
        } else if (count < room) {
            buffer[count++] = byte;
        }
    }
    // The NUL goes only behind the last stored byte: a NUL behind every byte, each overwritten by the
    // next, leaves the same bytes.
    if (buffer != nullptr)
        buffer[count] = '\0';
    return ended || count > 0 ? count : -1;
}
