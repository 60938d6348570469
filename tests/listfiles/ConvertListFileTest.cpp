/*
 * Runs ConvertListFile on files with fixed names in the current directory and checks the output
 * bytes, the message boxes and the open descriptors. Row structs carry input and expectation; a
 * test body writes the files, calls Convert and then compares. The groups cover ordinary
 * conversion, files that are refused, where the old output must survive, and an output that runs
 * out of room. The input has to be in place before Convert, which passes on nothing but the
 * symbology.
 */
#include "listfiles/ConvertListFile.h"

#include "tests/listfiles/FileSizeLimit.h"
#include "tests/listfiles/OpenDescriptorCount.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace std::string_literals;

namespace {

const char* const Input = "Kalvixin.txt";
const char* const Output = "Kalvixout.txt";

class ConvertTest : public ::testing::Test, protected TemporaryCurrentDirectory {
protected:
    // Runs the conversion; returns the message boxes it showed.
    std::vector<ShownBox> Convert(TSymbology symbology) {
        // Counted before the catcher exists and again while it lives, so the catcher may not hold
        // a descriptor open. The directory listing's own descriptor is in both counts and cancels
        // out.
        int before = OpenDescriptorCount();
        MessageBoxCatcher catcher;
        ConvertListFile(symbology);
        EXPECT_EQ(OpenDescriptorCount(), before) << "a file was left open";
        return catcher.Shown();
    }
};

struct Conversion : NamedRow {
    TSymbology symbology;
    std::string input;
    std::string output;
    // Empty means that the test puts no output file there beforehand.
    std::string oldOutput = "";
};

class ConversionTest : public ConvertTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(ConversionTest, WritesOneResultLinePerInputLine) {
    const Conversion& row = GetParam();
    WriteFile(Input, row.input);
    if (!row.oldOutput.empty())
        WriteFile(Output, row.oldOutput);
    EXPECT_TRUE(Convert(row.symbology).empty());
    EXPECT_EQ(ReadFile(Output), row.output);
    EXPECT_EQ(ReadFile(Input), row.input);
}

std::string AllBytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

// EAN-13 weights run 1, 3, 1, ... from the left: 123 becomes 000000000123, the sum is 1*3 + 2*1 +
// 3*3 = 14 and the check digit 6. Code 39 sums character values modulo 43: Z3 gives 35 + 3 = 38, a
// blank, hence the space at its line's end. In BinaryFile the text before the CR (13) starts with
// NUL and counts as empty, byte 14 is dropped, and 15 to 255 form one refused line. The NUL
// literal is split because \034 would be one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConversionTest,
    ::testing::Values(Conversion{"Ean13CutsTheThirteenthDigitAndComputesItAfresh", syEAN13,
                                 "1234567890128\r\n400638133393\r\n", "1234567890128\r\n4006381333931\r\n"},
                      Conversion{"Ean13EmptyLineBadLineAndNoFinalLineEnd", syEAN13, "123\r\n\r\n12a\r\n4006381333931",
                                 "0000000001236\r\n\r\n?\r\n4006381333931\r\n"},
                      Conversion{"EmptyInputGivesEmptyOutput", syEAN13, "", ""},
                      Conversion{"Ean8CutsTheEighthDigit", syEAN8, "96385074\r\n12\r\n", "96385074\r\n00000123\r\n"},
                      Conversion{"Code39CutsTo15AndKeepsBlanks", syCode39,
                                 "CODE39\r\nABCDEFGHIJKLMNOPQ\r\nabc\r\nA B\r\nZ3",
                                 "CODE39W\r\nABCDEFGHIJKLMNO/\r\n?\r\nA BG\r\nZ3 \r\n"},
                      Conversion{"CrOnlyLosesTheFirstByteOfEachNextLine", syEAN13, "123\r456\r789",
                                 "0000000001236\r\n0000000000567\r\n0000000000895\r\n"},
                      Conversion{"LfOnlyIsOneLine", syEAN13, "1234567890128\n4006381333931\n", "1234567890128\r\n"},
                      Conversion{"TrailingBlankIsPartOfTheCode", syEAN13, "123 \r\n", "?\r\n"},
                      Conversion{"CodeTextEndsAtNul", syEAN13,
                                 "12\0"s
                                 "34\r\n",
                                 "0000000000123\r\n"},
                      Conversion{"LongLineGivesItsFirst12DigitsAndTheNextLineReadsFromItsStart", syEAN13,
                                 "400638133393" + std::string(4988, '9') + "\r\n123\r\n",
                                 "4006381333931\r\n0000000001236\r\n"},
                      Conversion{"BinaryFile", syEAN13, AllBytes(), "\r\n?\r\n"},
                      Conversion{"LongerOldOutputIsReplacedWhole", syEAN13, "1\r\n", "0000000000017\r\n",
                                 "0000000001236\r\n0000000001243\r\n0000000001250\r\n"}),
    RowName);

TEST_F(ConvertTest, ReadOnlyInputIsOnlyRead) {
    WriteFile(Input, "123\r\n");
    // Without the write permission, a conversion that opened its input for writing as well would
    // be refused for an ordinary user.
    std::filesystem::permissions(Input, std::filesystem::perms::owner_read);
    EXPECT_TRUE(Convert(syEAN13).empty());
    EXPECT_EQ(ReadFile(Output), "0000000001236\r\n");
}

struct Refusal : NamedRow {
    const char* input;   // "missing", "directory", "fifo", "link to /dev/zero" or "file"
    const char* output;  // "old", "read-only" or "directory"
    const char* message;
};

class RefusalTest : public ConvertTest, public ::testing::WithParamInterface<Refusal> {};

const char* const CannotOpenInput = "Nelze otevřít vstupní soubor.";
const char* const CannotCreateOutput = "Nelze vytvořit výstupní soubor.";

// Rows with a refused input have an old output too, so they fail if the output is emptied before
// the input has been accepted.
TEST_P(RefusalTest, ShowsItsMessageAndLeavesTheOutputAsItWas) {
    const Refusal& row = GetParam();
    // Strings, so that == compares text and not pointers. "missing" matches no branch below, so no
    // input is created.
    std::string input = row.input, output = row.output;
    if (input == "file")
        WriteFile(Input, "123\r\n");
    if (input == "directory")
        std::filesystem::create_directory(Input);
    if (input == "fifo") {
        ASSERT_EQ(mkfifo(Input, 0644), 0);
    }
    // This one can be opened, but it yields zeros with neither a CR nor an end, so reading a line
    // would never finish.
    if (input == "link to /dev/zero")
        std::filesystem::create_symlink("/dev/zero", Input);
    if (output == "directory") {
        std::filesystem::create_directory(Output);
    } else {
        WriteFile(Output, "old\r\n");
        if (output == "read-only")
            std::filesystem::permissions(Output, std::filesystem::perms::owner_read);
    }

    ExpectOneProgramMessage(Convert(syEAN13), row.message);
    if (output == "directory")
        EXPECT_TRUE(std::filesystem::is_directory(Output));
    else
        EXPECT_EQ(ReadFile(Output), "old\r\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusalTest,
                         ::testing::Values(Refusal{"MissingInput", "missing", "old", CannotOpenInput},
                                           Refusal{"DirectoryAsInput", "directory", "old", CannotOpenInput},
                                           // No writer: opening it would wait for one.
                                           Refusal{"FifoAsInput", "fifo", "old", CannotOpenInput},
                                           Refusal{"EndlessDeviceAsInput", "link to /dev/zero", "old", CannotOpenInput},
                                           Refusal{"ReadOnlyOutput", "file", "read-only", CannotCreateOutput},
                                           Refusal{"DirectoryAsOutput", "file", "directory", CannotCreateOutput}),
                         RowName);

struct FullDisk : NamedRow {
    int lines;
    rlim_t room;
};

class FullDiskTest : public ConvertTest, public ::testing::WithParamInterface<FullDisk> {};

TEST_P(FullDiskTest, StopsWithItsMessageAndKeepsWhatWasWritten) {
    const FullDisk& row = GetParam();
    std::string input, complete;
    for (int i = 0; i < row.lines; ++i) {
        input += "123\r\n";
        complete += "0000000001236\r\n";
    }
    // Written before the limit is set, as the limit holds for every file this process writes.
    WriteFile(Input, input);
    std::vector<ShownBox> shown;
    {
        FileSizeLimit limit(row.room);
        shown = Convert(syEAN13);
    }
    ExpectOneProgramMessage(shown, "Nelze zapsat do výstupního souboru.");
    std::string written = ReadFile(Output);
    // The room must be used to its last byte, even in the middle of a line, with nothing but the
    // start of the complete result.
    EXPECT_EQ(written.size(), row.room);
    EXPECT_EQ(written, complete.substr(0, written.size()));
}

// A result line has 15 bytes, so the full outputs would take 300,000 and 15,000 bytes. Room for
// 100,000 ends 10 bytes into a line, room for 4,096 one byte into a line (273 * 15 = 4,095).
INSTANTIATE_TEST_SUITE_P(Rows, FullDiskTest,
                         ::testing::Values(FullDisk{"WhileConverting", 20'000, 100'000},
                                           FullDisk{"AtTheClose", 1'000, 4'096}),
                         RowName);

}  // namespace
