/*
 * Checks the descriptor calls of rtl against real files, FIFOs and devices of a Linux system.
 * Tests derived from the fixture work inside a temporary directory; they prepare or inspect files
 * through C++ streams, so a fault in the buffering of rtl cannot hide itself by being on both
 * sides. Written bytes may still sit in a buffer, so a test closes the descriptor before it looks
 * at the file. The failure tests at the end use /dev/full, which takes no byte, to see where a
 * delayed write error comes out.
 */
#include "platform/rtl/LowLevelIO.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Stream buffer iterators copy raw bytes, where >> would skip white space. A file that cannot be
// opened gives an empty string, not an error.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the bytes are in the file before a test opens it through rtl.
void WriteWhole(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// /proc/self/fd has one entry for each open descriptor, among them the one the iterator itself
// holds while it counts. That extra one is in each result, so compare two results and do not read
// one as an exact number.
int OpenDescriptorCount() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Read system calls of this process so far, or -1 where the kernel does not count them.
long ReadSystemCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value;
    // Each line is a name with its colon and a number, so >> takes them in pairs. If the file
    // cannot be opened the loop ends at once and the result is -1.
    while (io >> key >> value)
        if (key == "syscr:")
            return value;
    return -1;
}

// GoogleTest builds a new fixture object for each test, so tests share no directory object and can
// reuse file names.
class LowLevelIOTest : public ::testing::Test {
protected:
    // Returns a string by value: Path("x").c_str() is valid only until the end of the full
    // expression, which is enough for an argument of rtl::open. Keep the string in a variable for
    // longer use.
    std::string Path(const char* name) const { return (dir / name).string(); }

    TemporaryDirectory dir;
};

// Gives 512 bytes in which the byte at index i is i % 256, so 0xFF is followed by 0x00 in the
// middle.
std::string AllBytesTwice() {
    std::string bytes;
    for (int round = 0; round < 2; ++round)
        for (int byte = 0; byte < 256; ++byte)
            bytes += static_cast<char>(byte);
    return bytes;
}

TEST_F(LowLevelIOTest, BytesPassUnchangedBothWays) {
    // Line ends and 0x1A are what a text mode would change or take for the end of the file. The
    // whole is 512 + 5 = 517 bytes.
    std::string bytes = AllBytesTwice() + "\r\n\x1A\r\n";
    std::string name = Path("bytes.bin");
    int file = rtl::open(name.c_str(), rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate);
    ASSERT_GE(file, 0);
    for (char byte : bytes)
        ASSERT_EQ(rtl::write(file, &byte, 1), 1);
    ASSERT_EQ(rtl::close(file), 0);
    EXPECT_EQ(ReadWhole(name), bytes);

    file = rtl::open(name.c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    std::string back;
    char byte;
    while (rtl::read(file, &byte, 1) == 1)
        back += byte;
    // The loop above stops on 0 and on -1 alike. This extra read tells them apart, and shows that
    // the end of the file is reported again when asked again.
    EXPECT_EQ(rtl::read(file, &byte, 1), 0);
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(back, bytes);
}

TEST_F(LowLevelIOTest, ReadsLongerThanTheBufferComeWhole) {
    std::string bytes(300'000, 'x');
    // The zero byte would cut the data short if it were handled as a C string, and the different
    // last byte shows whether the end really arrived.
    bytes[123'456] = '\0';
    bytes.back() = 'y';
    WriteWhole(dir / "big.bin", bytes);
    int file = rtl::open(Path("big.bin").c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    // Ten bytes more than the file holds, so the big read asks for 300,009 and must stop at the
    // end of the file with 299,999.
    std::string back(bytes.size() + 10, '-');
    char first;
    // This read makes the layer read ahead, so the big one has to join bytes already held with
    // bytes still in the file.
    ASSERT_EQ(rtl::read(file, &first, 1), 1);
    EXPECT_EQ(rtl::read(file, back.data() + 1, static_cast<unsigned>(back.size() - 1)), 299'999);
    back[0] = first;
    back.resize(bytes.size());
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(rtl::close(file), 0);
}

// One row: what stands at the path, how it is opened and the errno expected. The first value of a
// row initialises the NamedRow base.
struct Refusal : NamedRow {
    const char* setup;  // "read-only", "directory", "missing", "fifo", "link to /dev/zero" or "link to a file"
    int flags;
    int error;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class OpenRefusalTest : public LowLevelIOTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OpenRefusalTest, RefusesAndKeepsTheFileAndNoDescriptor) {
    const Refusal& row = GetParam();
    std::string name = Path("target");
    std::string setup = row.setup;
    std::string kept;  // the file whose bytes must stay
    // The setup "missing" matches no branch, so nothing exists at the path.
    if (setup == "read-only") {
        WriteWhole(name, "kept");
        // The kernel applies these permission bits to ordinary users but not to root.
        fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        kept = name;
    } else if (setup == "directory") {
        fs::create_directory(name);
    } else if (setup == "fifo") {
        ASSERT_EQ(mkfifo(name.c_str(), 0666), 0);
    } else if (setup == "link to /dev/zero") {
        // A link reaches the device without the privileges that making a device node needs.
        fs::create_symlink("/dev/zero", name);
    } else if (setup == "link to a file") {
        // The flags of this row include truncation, so following the link would empty this file.
        // That is why the bytes of the link's target are checked, not those of the link.
        kept = Path("elsewhere");
        WriteWhole(kept, "kept");
        fs::create_symlink(kept, name);
    }
    // Counted after the setup, so that a difference can only come from the refused open.
    int before = OpenDescriptorCount();
    // Clears what the setup may have left, and errno is compared before the descriptors are
    // counted again, since that walk through /proc could change it.
    errno = 0;
    EXPECT_EQ(rtl::open(name.c_str(), row.flags), -1);
    EXPECT_EQ(errno, row.error);
    EXPECT_EQ(OpenDescriptorCount(), before);
    if (!kept.empty()) {
        EXPECT_EQ(ReadWhole(kept), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OpenRefusalTest,
    ::testing::Values(Refusal{"ReadOnlyFileForWriting", "read-only", rtl::OpenReadWrite, EACCES},
                      Refusal{"ReadOnlyFileForCreating", "read-only",
                              rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate, EACCES},
                      Refusal{"DirectoryForReading", "directory", rtl::OpenRead, EACCES},
                      Refusal{"DirectoryForWriting", "directory", rtl::OpenReadWrite, EACCES},
                      Refusal{"DirectoryForCreating", "directory",
                              rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate, EACCES},
                      Refusal{"MissingFileForReading", "missing", rtl::OpenRead, ENOENT},
                      // Neither would ever end, and a FIFO without a writer would not even open.
                      Refusal{"FifoForReading", "fifo", rtl::OpenRead, EACCES},
                      Refusal{"DeviceForReading", "link to /dev/zero", rtl::OpenRead, EACCES},
                      Refusal{"FifoForWriting", "fifo", rtl::OpenReadWrite, EACCES},
                      Refusal{"LinkForCreatingWithoutFollowing", "link to a file",
                              rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate | rtl::OpenNoFollow, ELOOP}),
    RowName);

TEST_F(LowLevelIOTest, ReadOnlyFileOpensForReading) {
    WriteWhole(dir / "ro", "abc");
    fs::permissions(dir / "ro", fs::perms::owner_read);
    int file = rtl::open(Path("ro").c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    // Zeroed and one byte longer than the file: asking for 4 gives 3, and the last zero ends the
    // string for the comparison.
    char bytes[4] = {};
    EXPECT_EQ(rtl::read(file, bytes, 4), 3);
    EXPECT_STREQ(bytes, "abc");
    EXPECT_EQ(rtl::write(file, "x", 1), -1);
    // The refused write leaves nothing pending, so close succeeds here, unlike after a failed
    // write to a full disk.
    EXPECT_EQ(rtl::close(file), 0);
}

TEST_F(LowLevelIOTest, ALinkToAFileIsFollowedWhereLinksAreAllowed) {
    WriteWhole(dir / "real", "abc");
    fs::create_symlink(dir / "real", dir / "link");
    // Neither value contains OpenNoFollow, the flag with which OpenRefusalTest expects ELOOP for
    // such a link.
    for (int flags : {rtl::OpenRead, rtl::OpenReadWrite}) {
        SCOPED_TRACE(flags);
        int file = rtl::open(Path("link").c_str(), flags);
        ASSERT_GE(file, 0);
        char bytes[4] = {};
        EXPECT_EQ(rtl::read(file, bytes, 4), 3);
        EXPECT_STREQ(bytes, "abc");
        EXPECT_EQ(rtl::close(file), 0);
    }
}

TEST_F(LowLevelIOTest, CreatedFileIsReadableAndWritableByItsUserWhateverTheUmask) {
    // This mask takes the write permission from the owner and everything from the others: a file
    // created with 0666 would get 0666 & ~0277 = 0400. The file must get both owner bits in spite
    // of it.
    mode_t old = umask(0277);
    int file = rtl::open(Path("new").c_str(), rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate);
    // The mask belongs to the whole process and ASSERT_GE returns on failure, so the mask is put
    // back before the check. Otherwise later tests would create their files under it.
    umask(old);
    ASSERT_GE(file, 0);
    EXPECT_EQ(rtl::close(file), 0);
    struct stat status;
    ASSERT_EQ(stat(Path("new").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & (S_IRUSR | S_IWUSR), S_IRUSR | S_IWUSR);
}

TEST_F(LowLevelIOTest, TruncateEmptiesAnExistingFile) {
    WriteWhole(dir / "old", "old bytes");
    int file = rtl::open(Path("old").c_str(), rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate);
    ASSERT_GE(file, 0);
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(fs::file_size(dir / "old"), 0u);
}

// What readUntil must give: up to count one-byte reads, the last of them the first stop byte.
std::string ReadOneByteAtATimeUntil(int file, unsigned count, char stop) {
    std::string bytes;
    char byte;
    // The order of the conditions matters: the read comes last, so no byte is consumed once count
    // or the stop byte is reached. With "ab\rcd", count 10 and stop '\r' it returns "ab\r" and
    // leaves "cd" unread.
    while (bytes.size() < count && (bytes.empty() || bytes.back() != stop) && rtl::read(file, &byte, 1) == 1)
        bytes += byte;
    return bytes;
}

// Pieces of every length, ending at a stop byte, at count or at the file's end, across the ends of the
// read-ahead: the same bytes as one-byte reads on a second descriptor, and the same ones left after them.
TEST_F(LowLevelIOTest, ReadUntilGivesWhatOneByteReadsGive) {
    std::string bytes;
    // Piece lengths jump by 37 and wrap at 1500, such as 0, 37, 74 and, for i = 41, 1517 % 1500 =
    // 17. Stop bytes therefore fall at irregular places, and every third one is followed by a line
    // feed that the next call must start with.
    for (int i = 0; bytes.size() < 300'000; ++i)
        bytes += std::string(static_cast<std::size_t>(i * 37 % 1500), static_cast<char>('a' + i % 26)) +
                 (i % 3 == 0 ? "\r\n" : "\r");
    bytes += "\0no stop at the end";
    WriteWhole(dir / "pieces", bytes);
    int file = rtl::open(Path("pieces").c_str(), rtl::OpenRead);
    // Opened separately, not duplicated, so the reference has a file position of its own.
    int reference = rtl::open(Path("pieces").c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    ASSERT_GE(reference, 0);
    // Seven counts against a stop byte that changes every fifth call: 7 and 5 share no factor, so
    // each count meets both stop bytes within 35 calls. Call 4, for instance, asks for 70,000
    // bytes up to '\0', and carriage returns do not end it. The largest count is also the size of
    // piece.
    const unsigned counts[] = {1, 2, 3, 1024, 70'000, 7, 500};
    std::string piece(70'000, '-');
    std::string back;
    for (int call = 0;; ++call) {
        unsigned count = counts[call % std::size(counts)];
        char stop = call % 5 == 4 ? '\0' : '\r';
        int got = rtl::readUntil(file, piece.data(), count, stop);
        std::string expected = ReadOneByteAtATimeUntil(reference, count, stop);
        // ASSERT, because once the two descriptors stand at different places every later
        // comparison would fail as well.
        ASSERT_EQ(got, static_cast<int>(expected.size())) << "call " << call;
        ASSERT_EQ(piece.substr(0, expected.size()), expected) << "call " << call;
        // Each count is at least 1, so 0 can only mean the end of the file.
        if (got == 0)
            break;
        back += expected;
    }
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(rtl::readUntil(file, piece.data(), 10, '\r'), 0);
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(rtl::close(reference), 0);
}

// What the layer holds is what the next one-byte reads give, and skipping some of it is reading them.
TEST_F(LowLevelIOTest, BufferedBytesAreTheNextReadsAndSkippingThemReadsThem) {
    std::string bytes = AllBytesTwice();
    WriteWhole(dir / "held", bytes);
    int file = rtl::open(Path("held").c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    EXPECT_TRUE(rtl::buffered(file).empty()) << "nothing is held before the first read";
    char byte;
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    std::string_view held = rtl::buffered(file);
    ASSERT_EQ(held, std::string_view(bytes).substr(1, held.size()));
    // Skipping 299 bytes must stay within what is held and leave at least one byte for the
    // comparison after it.
    ASSERT_GE(held.size(), 300u);
    rtl::skipBuffered(file, 299);
    // One byte read and 299 skipped put the position at 300. If all 511 other bytes were held, 212
    // remain. Only the size of the earlier view is used after the skip, not its bytes.
    EXPECT_EQ(rtl::buffered(file), std::string_view(bytes).substr(300, held.size() - 299));
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    // Index 300 lies in the second round of values, so the byte is 300 - 256 = 44.
    EXPECT_EQ(byte, bytes[300]);
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_TRUE(rtl::buffered(file).empty()) << "a closed descriptor holds nothing";
    EXPECT_TRUE(rtl::buffered(-1).empty());
}

TEST_F(LowLevelIOTest, OneByteReadsAreNotASystemCallEach) {
    WriteWhole(dir / "many", std::string(100'000, 'a'));
    if (ReadSystemCalls() < 0)
        GTEST_SKIP() << "/proc/self/io does not count read calls here";
    int file = rtl::open(Path("many").c_str(), rtl::OpenRead);
    ASSERT_GE(file, 0);
    long before = ReadSystemCalls();
    char byte;
    int bytes = 0;
    while (rtl::read(file, &byte, 1) == 1)
        ++bytes;
    long calls = ReadSystemCalls() - before;
    EXPECT_EQ(bytes, 100'000);
    // Reading /proc/self/io costs some counted calls itself, so the limit leaves room. Fewer than
    // 100 calls for 100,000 bytes still means over 1,000 bytes a call on average.
    EXPECT_LT(calls, 100);
    EXPECT_EQ(rtl::close(file), 0);
}

TEST_F(LowLevelIOTest, WriteAfterReadLandsAtTheReadPosition) {
    WriteWhole(dir / "rw", "hello world");
    int file = rtl::open(Path("rw").c_str(), rtl::OpenReadWrite);
    ASSERT_GE(file, 0);
    char byte;
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    // The read before may have moved the kernel's file position far past byte 1 by reading ahead.
    // The write has to land at byte 1, over the 'e', and the next read has to go on at byte 2.
    ASSERT_EQ(rtl::write(file, "J", 1), 1);
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    EXPECT_EQ(byte, 'l');
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(ReadWhole(dir / "rw"), "hJllo world");
}

TEST_F(LowLevelIOTest, ReadAndWriteTakeTurnsAtOnePosition) {
    WriteWhole(dir / "rw", "hello world");
    int file = rtl::open(Path("rw").c_str(), rtl::OpenReadWrite);
    ASSERT_GE(file, 0);
    char byte;
    ASSERT_EQ(rtl::write(file, "HE", 2), 2);
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    EXPECT_EQ(byte, 'l');
    // Positions by now: "HE" filled 0 and 1, the read took 2, so "L" and "O" go to 3 and 4 and the
    // next read finds the space at 5.
    ASSERT_EQ(rtl::write(file, "L", 1), 1);
    ASSERT_EQ(rtl::write(file, "O", 1), 1);
    ASSERT_EQ(rtl::read(file, &byte, 1), 1);
    EXPECT_EQ(byte, ' ');
    EXPECT_EQ(rtl::close(file), 0);
    EXPECT_EQ(ReadWhole(dir / "rw"), "HElLO world");
}

// Short writes gather in the buffer, long ones go straight to the file: the bytes keep their order.
TEST_F(LowLevelIOTest, WritesOfEverySizeKeepTheirOrder) {
    std::string name = Path("sizes.bin");
    int file = rtl::open(name.c_str(), rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate);
    ASSERT_GE(file, 0);
    std::string expected;
    char next = 'a';
    // Sizes lie on both sides of 16 and of 65,536, and the zero must return 0 and change nothing.
    // Each piece has its own letter, so exchanged neighbours show.
    for (unsigned size : {1u, 15u, 0u, 65'535u, 1u, 65'536u, 2u, 200'000u, 65'520u, 15u, 15u, 3u}) {
        std::string piece(size, next);
        next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        ASSERT_EQ(rtl::write(file, piece.data(), size), static_cast<int>(size));
        expected += piece;
    }
    ASSERT_EQ(rtl::close(file), 0);
    EXPECT_EQ(ReadWhole(name), expected);
}

// Two pieces in one call land as two writes would put them, whether the buffer takes both, one or neither,
// and a failure of either is the call's failure.
TEST_F(LowLevelIOTest, TwoPieceWritesKeepTheirOrder) {
    std::string name = Path("pairs.bin");
    int file = rtl::open(name.c_str(), rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate);
    ASSERT_GE(file, 0);
    std::string expected;
    char next = 'a';
    // The alphabet runs on from one piece to the next, so byte n of the file is 'a' + n % 26 and a
    // lost or exchanged stretch shifts the letters after it.
    auto piece = [&](unsigned size) {
        std::string bytes;
        for (unsigned i = 0; i < size; ++i) {
            bytes += next;
            next = next == 'z' ? 'a' : static_cast<char>(next + 1);
        }
        return bytes;
    };
    const std::pair<unsigned, unsigned> sizes[] = {{13, 2},      {0, 2},  {16, 16},    {17, 2},        {1, 0},
                                                   {200'000, 2}, {15, 2}, {3, 70'000}, {2'000'000, 5}, {13, 2}};
    // The first round writes all ten pairs, later ones only the six with both pieces of at most 16
    // bytes. Those add 82 bytes a round, so the end of the buffer meets the pairs at many
    // different offsets.
    for (int round = 0; round < 80'000; ++round)
        for (auto [firstSize, secondSize] : sizes) {
            if (round > 0 && (firstSize > 16 || secondSize > 16))
                continue;
            // Two declarators are evaluated from left to right. As arguments of one call the
            // pieces could take their letters in either order.
            std::string first = piece(firstSize), second = piece(secondSize);
            ASSERT_EQ(rtl::write(file, first.data(), firstSize, second.data(), secondSize),
                      static_cast<int>(firstSize + secondSize));
            expected += first + second;
        }
    ASSERT_EQ(rtl::close(file), 0);
    EXPECT_EQ(ReadWhole(name), expected);
}

TEST(LowLevelIOFailure, TwoPieceWriteToFullDiskFails) {
    int file = rtl::open("/dev/full", rtl::OpenReadWrite);
    ASSERT_GE(file, 0);
    std::string line = "0000000001236";
    int failedAt = -1;
    // The limit only keeps the loop finite, at 15,000,000 bytes. The first result other than 15
    // ends it.
    for (int i = 0; i < 1'000'000 && failedAt < 0; ++i)
        if (rtl::write(file, line.data(), 13, "\r\n", 2) != 15)
            failedAt = i;
    // Above 0 means that the first call succeeded, since its bytes were only gathered, and that
    // some later one failed. A loop without failure would leave -1.
    EXPECT_GT(failedAt, 0);
    // The error stays with the descriptor: a further write fails too, and so does close.
    EXPECT_EQ(rtl::write(file, line.data(), 13, "\r\n", 2), -1);
    EXPECT_EQ(rtl::close(file), -1);
}

TEST(LowLevelIOFailure, ShortWriteToFullDiskFailsAtTheLatestAtClose) {
    int file = rtl::open("/dev/full", rtl::OpenReadWrite);
    ASSERT_GE(file, 0);
    // The result is left unchecked, because the layer may report the error here or keep it. Only
    // close must report it in either case.
    rtl::write(file, "0000000001236\r\n", 15);
    EXPECT_EQ(rtl::close(file), -1);
}

TEST(LowLevelIOFailure, WriteThatFillsTheBufferToFullDiskFailsThereAndAfter) {
    int file = rtl::open("/dev/full", rtl::OpenReadWrite);
    ASSERT_GE(file, 0);
    std::string line = "0000000001236\r\n";
    int failedAt = -1;
    for (int i = 0; i < 1'000'000 && failedAt < 0; ++i)
        if (rtl::write(file, line.data(), static_cast<unsigned>(line.size())) != 15)
            failedAt = i;
    EXPECT_GT(failedAt, 0);
    EXPECT_EQ(rtl::write(file, line.data(), 15), -1);
    EXPECT_EQ(rtl::close(file), -1);
}

TEST(LowLevelIOFailure, UnknownDescriptorsAreRefused) {
    char byte;
    // Descriptor 0 is normally the standard input of the process, but rtl::open did not return it,
    // so the layer must refuse it and must not close it. The others are a negative number and one
    // far above those in use.
    for (int file : {-1, 0, 1000000}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(rtl::read(file, &byte, 1), -1);
        EXPECT_EQ(rtl::readUntil(file, &byte, 1, '\r'), -1);
        EXPECT_EQ(rtl::write(file, "x", 1), -1);
        EXPECT_EQ(rtl::close(file), -1);
    }
}

}  // namespace
