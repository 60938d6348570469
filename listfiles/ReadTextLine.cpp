/*
 * Collects bytes up to a CR and restores the terminating NUL after each store, so the buffer is a
 * valid string whenever reading stops.
 */
#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"

namespace {
constexpr char CarriageReturn = '\r';
}

int ReadTextLine(int file, char* buffer, int size)
{
    if (size < 0)
        size = 0;
    int count = 0;
    if (buffer != nullptr)
        buffer[0] = '\0';
    char byte;
    while (rtl::read(file, &byte, 1) == 1) {
        if (byte == CarriageReturn) {
            // The result is ignored, so a CR as the file's last byte still ends a line.
            rtl::read(file, &byte, 1);
            return count;
        }
        if (buffer != nullptr && count < size - 1) {
            buffer[count] = byte;
            buffer[count + 1] = '\0';
            ++count;
        }
    }
    return count > 0 ? count : -1;
}
