/*
 * Builds EAN-13 lines in place in a block buffer and hands the blocks to the system. Both entry
 * points follow one cycle: reserve room, fill in the line, commit its length. A reservation that
 * finds too little room first writes out the block, and the remainder goes out when the buffer
 * object is destroyed at the end of the call.
 */
#include "bench/listfiles/Floors.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t FloorBufferSize = 1 << 20;

class BufferedOut {
public:
    explicit BufferedOut(const char* fileName)
        : handle(::open(fileName, O_WRONLY | O_CREAT | O_TRUNC, 0644)), buffer(FloorBufferSize) {}
    ~BufferedOut()
    {
        Flush();
        ::close(handle);
    }
    // Room for at least 32 bytes.
    char* Reserve()
    {
        if (used + 32 > buffer.size())
            Flush();
        return buffer.data() + used;
    }
    // At most the 32 bytes that Reserve made room for; more could move used past the buffer's end.
    void Commit(std::size_t bytes) { used += bytes; }

private:
    void Flush()
    {
        [[maybe_unused]] ssize_t written = ::write(handle, buffer.data(), used);
        used = 0;
    }
    int handle;
    std::vector<char> buffer;
    std::size_t used = 0;
};

char Gs1Digit(const char* digits)
{
    // Index 11, the rightmost digit, has weight 3: "000000000123" gives 1*3 + 2*1 + 3*3 = 14, so
    // the digit is 6. The outer % 10 turns 10 into 0 for a sum that ends in 0.
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The length must be at most 12, or 12 - length wraps around; line needs room for 15 bytes.
// Returns the bytes to commit: 2 for an empty line, 3 for "?", 15 for a code.
std::size_t WriteCodeLine(char* line, const char* code, std::size_t length)
{
    if (length == 0) {
        std::memcpy(line, "\r\n", 2);
        return 2;
    }
    for (std::size_t i = 0; i < length; ++i)
        if (code[i] < '0' || code[i] > '9') {
            std::memcpy(line, "?\r\n", 3);
            return 3;
        }
    std::memset(line, '0', 12 - length);
    std::memcpy(line + 12 - length, code, length);
    line[12] = Gs1Digit(line);
    line[13] = '\r';
    line[14] = '\n';
    return 15;
}

}  // namespace

void WriteEan13RunFloor(const char* fileName, long long first, long long count)
{
    BufferedOut out(fileName);
    for (long long number = first; number < first + count; ++number) {
        char* line = out.Reserve();
        long long rest = number;
        for (int i = 11; i >= 0; --i, rest /= 10)
            line[i] = static_cast<char>('0' + rest % 10);
        line[12] = Gs1Digit(line);
        line[13] = '\r';
        line[14] = '\n';
        out.Commit(15);
    }
}

void ConvertEan13Floor(const char* inputName, const char* outputName)
{
    int input = ::open(inputName, O_RDONLY);
    BufferedOut out(outputName);
    std::vector<char> buffer(FloorBufferSize);
    char code[12];
    std::size_t length = 0;
    // These and the collected code outlive a read, because a line or its CR LF may be split
    // between two blocks.
    bool inLine = false, skipNext = false;
    ssize_t got;
    while ((got = ::read(input, buffer.data(), buffer.size())) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            char byte = buffer[i];
            // The byte after a CR is dropped unseen as its LF.
            if (skipNext) {
                skipNext = false;
            } else if (byte == '\r') {
                out.Commit(WriteCodeLine(out.Reserve(), code, length));
                length = 0;
                inLine = false;
                skipNext = true;
            } else {
                inLine = true;
                if (length < 12)
                    code[length++] = byte;
            }
        }
    }
    // A last line without CR LF still counts; after a final CR LF inLine is false and no extra
    // empty line is written.
    if (inLine)
        out.Commit(WriteCodeLine(out.Reserve(), code, length));
    ::close(input);
}
