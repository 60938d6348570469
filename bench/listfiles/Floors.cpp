/*
 * Generates check-coded lines straight into a large output buffer, with few system calls and no
 * string objects. Both exports peel decimal digits off a counter and sum the check value in the
 * same pass, while the conversion scans its input in blocks and gives each line, cut to 12 bytes,
 * to a helper. All three reserve space with Room, fill it in place and then Commit the bytes
 * really used. The last partly filled buffer is written when the output object is destroyed, so a
 * file is complete only once its function has returned.
 */
#include "bench/listfiles/Floors.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t FloorBufferSize = 1 << 20;

class FloorOutput {
public:
    explicit FloorOutput(const char* fileName)
        : handle(::open(fileName, O_WRONLY | O_CREAT | O_TRUNC, 0644)), buffer(new char[FloorBufferSize]) {}
    ~FloorOutput() {
        // Must come before the close and the delete, as it still needs both the handle and the
        // buffer.
        Flush();
        ::close(handle);
        delete[] buffer;
    }
    // A copy would flush, close and free the same handle and buffer a second time.
    FloorOutput(const FloorOutput&) = delete;
    FloorOutput& operator=(const FloorOutput&) = delete;

    // Room for bytes more bytes (at most 32).
    char* Room(std::size_t bytes) {
        // Lines are never split between writes: after 69,905 lines of 15 bytes, 1,048,575 bytes
        // are used and the next request flushes first.
        if (used + bytes > FloorBufferSize)
            Flush();
        return buffer + used;
    }
    void Commit(std::size_t bytes) { used += bytes; }

private:
    void Flush() {
        [[maybe_unused]] ssize_t written = ::write(handle, buffer, used);
        used = 0;
    }
    int handle;
    char* buffer;
    std::size_t used = 0;
};

constexpr char Code39Chars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// One output line of a code of up to 12 bytes.
void WriteEan13Line(FloorOutput& out, const char* code, std::size_t length) {
    char* line = out.Room(15);
    if (length == 0) {
        std::memcpy(line, "\r\n", 2);
        out.Commit(2);
        return;
    }
    // Needs a length of at most 12, or the subtraction wraps; the caller's cut guarantees it.
    std::size_t pad = 12 - length;
    std::memset(line, '0', pad);
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        unsigned digit = static_cast<unsigned char>(code[i]) - '0';
        // The subtraction is unsigned, so bytes below '0' wrap to huge values and one comparison
        // rejects both sides. The digits already placed are overwritten, since nothing has been
        // committed yet.
        if (digit > 9) {
            std::memcpy(line, "?\r\n", 3);
            out.Commit(3);
            return;
        }
        line[pad + i] = code[i];
        // The weight follows the place in the padded line, not in the code: "5" lands at index 11
        // and counts 15, giving check digit 5. The padding zeros add nothing.
        sum += (pad + i) % 2 == 1 ? 3 * digit : digit;
    }
    // The outer remainder turns 10 into 0 when the sum is a multiple of 10.
    line[12] = static_cast<char>('0' + (10 - sum % 10) % 10);
    line[13] = '\r';
    line[14] = '\n';
    out.Commit(15);
}

}  // namespace

void ExportEan13Floor(const char* fileName, std::uint64_t first, std::uint64_t count) {
    FloorOutput out(fileName);
    for (std::uint64_t number = first; number < first + count; ++number) {
        char* line = out.Room(15);
        std::uint64_t rest = number;
        unsigned sum = 0;
        // Takes two digits a turn from the right, the odd index weighing 3. For 123 the sum is 3*3
        // + 2 + 3*1 = 14, so the check digit is 6.
        for (int i = 11; i > 0; i -= 2) {
            unsigned three = static_cast<unsigned>(rest % 10);
            rest /= 10;
            unsigned one = static_cast<unsigned>(rest % 10);
            rest /= 10;
            line[i] = static_cast<char>('0' + three);
            line[i - 1] = static_cast<char>('0' + one);
            sum += 3 * three + one;
        }
        line[12] = static_cast<char>('0' + (10 - sum % 10) % 10);
        line[13] = '\r';
        line[14] = '\n';
        out.Commit(15);
    }
}

void ExportCode39Floor(const char* fileName, std::uint64_t first, std::uint64_t count) {
    FloorOutput out(fileName);
    for (std::uint64_t number = first; number < first + count; ++number) {
        // Starts at 1 so that the number 0 still gets one digit.
        std::size_t length = 1;
        for (std::uint64_t power = 10; number >= power; power *= 10)
            ++length;
        char* line = out.Room(length + 3);
        std::uint64_t rest = number;
        unsigned sum = 0;
        for (std::size_t i = length; i-- > 0; rest /= 10) {
            unsigned digit = static_cast<unsigned>(rest % 10);
            line[i] = static_cast<char>('0' + digit);
            sum += digit;
        }
        // A digit's value is the digit itself: 999999 sums to 54, and 54 % 43 = 11 selects 'B'.
        line[length] = Code39Chars[sum % 43];
        line[length + 1] = '\r';
        line[length + 2] = '\n';
        out.Commit(length + 3);
    }
}

void ConvertEan13Floor(const char* inputName, const char* outputName) {
    int input = ::open(inputName, O_RDONLY);
    FloorOutput out(outputName);
    char* block = new char[FloorBufferSize];
    char code[12];  // the kept bytes of a line that runs over the end of a block
    std::size_t kept = 0;
    bool inLine = false;
    bool skipFirst = false;  // the byte after a CR that ended a block
    ssize_t got;
    while ((got = ::read(input, block, FloorBufferSize)) > 0) {
        const char* next = block;
        const char* end = block + got;
        if (skipFirst) {
            ++next;
            skipFirst = false;
        }
        while (next < end) {
            const char* cr = static_cast<const char*>(std::memchr(next, '\r', static_cast<std::size_t>(end - next)));
            const char* lineEnd = cr != nullptr ? cr : end;
            // Counts the bytes kept from earlier blocks, so a line is cut at 12 in total; once 12
            // are kept this is 0 and the rest is dropped.
            std::size_t take = std::min(static_cast<std::size_t>(lineEnd - next), 12 - kept);
            // A line lying whole in this block is formatted in place, without the copy into code.
            if (cr != nullptr && !inLine) {
                WriteEan13Line(out, next, take);
            } else {
                std::memcpy(code + kept, next, take);
                kept += take;
                inLine = true;
                if (cr != nullptr) {
                    WriteEan13Line(out, code, kept);
                    kept = 0;
                    inLine = false;
                }
            }
            if (cr == nullptr)
                break;
            next = cr + 2;
            // Happens only when the CR is the block's last byte; the byte to drop then opens the
            // next block.
            if (next > end)
                skipFirst = true;
        }
    }
    // A last line without a CR still gives its output line; after a final CR LF nothing is pending
    // and no empty line is added.
    if (inLine)
        WriteEan13Line(out, code, kept);
    delete[] block;
    ::close(input);
}
