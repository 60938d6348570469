#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

// The result is the number of bytes stored, or -1 at the end; the stored text is compared only in
// rows that pass a buffer.
struct Line {
    int result;
    std::string stored;
};

struct Lines : NamedRow {
    std::string bytes;
    int size;  // capacity passed; the buffer itself always has LineBufferSize bytes
    bool withBuffer;
    std::vector<Line> lines;  // every call up to and including the first -1
};

class ReadTextLineTest : public ::testing::TestWithParam<Lines>, protected TemporaryCurrentDirectory {};

TEST_P(ReadTextLineTest, ReturnsEachLineThenMinusOne) {
    const Lines& row = GetParam();
    WriteFile("lines.txt", row.bytes);
    int file = rtl::open("lines.txt", rtl::OpenRead);
    ASSERT_GE(file, 0);
    for (std::size_t i = 0; i < row.lines.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i));
        std::vector<char> buffer(LineBufferSize, 'Z');
        int result = ReadTextLine(file, row.withBuffer ? buffer.data() : nullptr, row.size);
        ASSERT_EQ(result, row.lines[i].result);
        if (row.withBuffer) {
            int stored = result < 0 ? 0 : result;
            EXPECT_EQ(std::string(buffer.data(), stored), row.lines[i].stored);
            EXPECT_EQ(buffer[stored], '\0');
            EXPECT_EQ(std::string(buffer.begin() + stored + 1, buffer.end()),
                      std::string(buffer.size() - stored - 1, 'Z'))
                << "a byte behind the NUL was written";
        }
    }
    EXPECT_EQ(rtl::close(file), 0);
}

const std::string LongLine = std::string(4999, '7') + "8";

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadTextLineTest,
    ::testing::Values(
        Lines{"CrLfWithEmptyLineAndNoFinalLineEnd",
              "ab\r\n\r\nc",
              LineBufferSize,
              true,
              {{2, "ab"}, {0, ""}, {1, "c"}, {-1, ""}}},
        Lines{"EmptyFile", "", LineBufferSize, true, {{-1, ""}, {-1, ""}}},
        Lines{"FinalCrLfGivesNoEmptyLine", "123\r\n", LineBufferSize, true, {{3, "123"}, {-1, ""}}},
        Lines{"CrAsLastByteEndsTheLine", "123\r", LineBufferSize, true, {{3, "123"}, {-1, ""}}},
        Lines{"CrOnlyLosesTheFirstByteOfEachNextLine",
              "123\r456\r789",
              LineBufferSize,
              true,
              {{3, "123"}, {2, "56"}, {2, "89"}, {-1, ""}}},
        Lines{"ByteAfterCrIsDroppedWhateverItIs",
              "a\rXb\r\r\rc",
              LineBufferSize,
              true,
              {{1, "a"}, {1, "b"}, {0, ""}, {-1, ""}}},
        Lines{"LfOnlyIsOneLine", "12\n34\n", LineBufferSize, true, {{6, "12\n34\n"}, {-1, ""}}},
        Lines{"NulAndCtrlZAreOrdinaryBytes",
              "12\0"s
              "34\x1A\r\n5",
              LineBufferSize,
              true,
              {{6, "12\0"s
                   "34\x1A"},
               {1, "5"},
               {-1, ""}}},
        Lines{"LongLineKeepsItsFirst1024BytesAndTheNextLineItsStart",
              LongLine + "\r\n9\r\n",
              LineBufferSize,
              true,
              {{1024, LongLine.substr(0, 1024)}, {1, "9"}, {-1, ""}}},
        Lines{"SizeThreeStoresTwoAndGoesOnAfterTheLf", "abcdef\r\nxy", 3, true, {{2, "ab"}, {2, "xy"}, {-1, ""}}},
        Lines{"SizeOneStoresNothing", "abc\r\nd", 1, true, {{0, ""}, {-1, ""}}},
        Lines{"SizeZeroStoresNothing", "abc\r\nd", 0, true, {{0, ""}, {-1, ""}}},
        Lines{"NegativeSizeCountsAsZero", "abc\r\nd", -5, true, {{0, ""}, {-1, ""}}},
        Lines{"NoBufferLineEndedByCr", "abc\r\nabc", LineBufferSize, false, {{0, ""}, {-1, ""}}},
        Lines{"NoBufferLastLineWithoutCr", "abc", LineBufferSize, false, {{-1, ""}}},
        Lines{"BinaryBytesPassUnchanged",
              "\xFF\x80\x01\t \x7F\r\n",
              LineBufferSize,
              true,
              {{6, "\xFF\x80\x01\t \x7F"}, {-1, ""}}}),
    RowName);

// The reader as its steps go, one byte per read and a NUL behind every stored byte: what ReadTextLine
// must leave, return and consume.
int ReadOneByteAtATime(int file, char* buffer, int size) {
    if (size < 0)
        size = 0;
    int count = 0;
    if (buffer != nullptr)
        buffer[0] = '\0';
    char byte;
    while (rtl::read(file, &byte, 1) == 1) {
        if (byte == '\r') {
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

// Both readers through a whole file, each on its own descriptor: same results, same whole buffers, and
// after every other call the same next byte of the file.
void ExpectSameAsOneByteAtATime(const std::string& bytes, int size, bool withBuffer) {
    TemporaryCurrentDirectory::WriteFile("lines.txt", bytes);
    int file = rtl::open("lines.txt", rtl::OpenRead);
    int reference = rtl::open("lines.txt", rtl::OpenRead);
    ASSERT_GE(file, 0);
    ASSERT_GE(reference, 0);
    std::vector<char> buffer(LineBufferSize, 'Z'), expected(LineBufferSize, 'Z');
    for (int call = 0;; ++call) {
        int result = ReadTextLine(file, withBuffer ? buffer.data() : nullptr, size);
        int expectedResult = ReadOneByteAtATime(reference, withBuffer ? expected.data() : nullptr, size);
        ASSERT_EQ(result, expectedResult) << "call " << call;
        ASSERT_EQ(buffer, expected) << "call " << call;
        if (result < 0)
            break;
        if (call % 2 == 1) {
            char next = 'Z', expectedNext = 'Z';
            ASSERT_EQ(rtl::read(file, &next, 1), rtl::read(reference, &expectedNext, 1)) << "call " << call;
            ASSERT_EQ(next, expectedNext) << "call " << call;
        }
    }
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(rtl::close(reference), 0);
}

std::string Repeated(const std::string& block, std::size_t atLeast) {
    std::string bytes;
    while (bytes.size() < atLeast)
        bytes += block;
    return bytes;
}

struct Sizes : NamedRow {
    int size;
    bool withBuffer;
};

class ReadTextLineSameAsOneByteAtATime : public ::testing::TestWithParam<Sizes>, protected TemporaryCurrentDirectory {};

// Short lines of every ending, repeated past two of the layer's read-aheads: shifting them by every
// offset of the block puts each byte of the block, a CR and the byte after it among them, at the end
// of a read-ahead.
TEST_P(ReadTextLineSameAsOneByteAtATime, ShortLinesAcrossTheReadAheadsEnds) {
    const std::string block = "1\r\n12\r\n\r\n123\rX4567\r\r\n\n89\0ab\r\nlong line of letters\r\n"s;
    const std::string lines = Repeated(block, 140'000);
    for (std::size_t shift = 0; shift < block.size(); ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        ExpectSameAsOneByteAtATime(std::string(shift, 'x') + lines, GetParam().size, GetParam().withBuffer);
        if (HasFatalFailure())
            return;
    }
}

// Lines about the buffer's size and beyond the reader's pieces, some ending in the file's last byte.
TEST_P(ReadTextLineSameAsOneByteAtATime, LongLinesAcrossTheReadAheadsEnds) {
    std::string block;
    for (int length : {1023, 1024, 1025, 1026, 2047, 2048, 2049, 3000, 0, 5})
        block += std::string(static_cast<std::size_t>(length), static_cast<char>('a' + length % 26)) + "\r\n";
    const std::string lines = Repeated(block, 140'000);
    for (std::size_t shift : {0u, 1u, 2u, 511u, 1024u, 1025u, 3001u}) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        for (const std::string& end : {""s, "\r"s, "tail"s}) {
            ExpectSameAsOneByteAtATime(std::string(shift, 'x') + lines + end, GetParam().size, GetParam().withBuffer);
            if (HasFatalFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadTextLineSameAsOneByteAtATime,
                         ::testing::Values(Sizes{"LineBuffer", LineBufferSize, true}, Sizes{"Three", 3, true},
                                           Sizes{"One", 1, true}, Sizes{"Negative", -1, true},
                                           Sizes{"NoBuffer", LineBufferSize, false}),
                         RowName);

// A read that fails in a line's middle ends the line as the file's end would; the next call reads on.
// The failure comes from the system's descriptor under the layer's, swapped for one that cannot read
// after the first line and swapped back after one call; the line runs past the read-ahead that the
// first line brought in.
TEST_F(ReadTextLineTest, ReadFailingInTheMiddleOfALineEndsItAndTheNextCallReadsOn) {
    std::string middle;
    for (int i = 0; i < 200'000; ++i)
        middle += static_cast<char>('0' + i * 7 % 10);
    WriteFile("lines.txt", "ab\r\n" + middle + "\r\n0\r\n");
    int file = rtl::open("lines.txt", rtl::OpenRead);
    ASSERT_GE(file, 0);
    const int size = 256 * 1024;
    std::vector<char> buffer(size, 'Z');
    ASSERT_EQ(ReadTextLine(file, buffer.data(), size), 2);

    int unreadable = ::open("lines.txt", O_WRONLY);
    int saved = ::dup(file);  // shares the system's position, which the failed read leaves
    ASSERT_GE(unreadable, 0);
    ASSERT_GE(saved, 0);
    ASSERT_EQ(::dup2(unreadable, file), file);
    int before = ReadTextLine(file, buffer.data(), size);
    ASSERT_EQ(::dup2(saved, file), file);
    ::close(unreadable);
    ::close(saved);
    ASSERT_GT(before, 0);
    ASSERT_LT(before, static_cast<int>(middle.size()));
    EXPECT_EQ(std::string(buffer.data()), middle.substr(0, static_cast<std::size_t>(before)));

    EXPECT_EQ(ReadTextLine(file, buffer.data(), size), static_cast<int>(middle.size()) - before);
    EXPECT_EQ(std::string(buffer.data()), middle.substr(static_cast<std::size_t>(before)));
    EXPECT_EQ(ReadTextLine(file, buffer.data(), size), 1);
    EXPECT_STREQ(buffer.data(), "0");
    EXPECT_EQ(ReadTextLine(file, buffer.data(), size), -1);
    EXPECT_EQ(rtl::close(file), 0);
}

TEST(ReadTextLineFailure, UnreadableDescriptorEndsAsTheFileWould) {
    char buffer[LineBufferSize] = {'Z'};
    EXPECT_EQ(ReadTextLine(-1, buffer, LineBufferSize), -1);
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
