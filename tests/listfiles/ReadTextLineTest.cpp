#include "listfiles/ReadTextLine.h"

#include "platform/rtl/LowLevelIO.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstring>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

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

TEST(ReadTextLineFailure, UnreadableDescriptorEndsAsTheFileWould) {
    char buffer[LineBufferSize] = {'Z'};
    EXPECT_EQ(ReadTextLine(-1, buffer, LineBufferSize), -1);
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
