/*
 * Runs ExportCodeRun, which writes a run of consecutive numbers with their check characters, and
 * compares the output file with the lines expected. Export wraps the call, collects the message
 * boxes and checks for open descriptors whether the call returns or throws. The groups separate
 * three outcomes: a number that cannot be encoded gives a "?" line and the run goes on, a start
 * text that cannot be read as a number throws, and trouble with the output file shows a message
 * box.
 */
#include "listfiles/ExportCodeRun.h"

#include "platform/rtl/Exception.h"
#include "tests/listfiles/FileSizeLimit.h"
#include "tests/listfiles/OpenDescriptorCount.h"
#include "tests/rtl/NumberTesting.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const Output = "Kalvixout.txt";

std::string Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

class ExportTest : public ::testing::Test, protected TemporaryCurrentDirectory {
protected:
    // Runs the export; returns the message boxes it showed. An exception passes after the check.
    std::vector<ShownBox> Export(const AnsiString& code, int count, TSymbology symbology) {
        int before = OpenDescriptorCount();
        MessageBoxCatcher catcher;
        try {
            ExportCodeRun(code, count, symbology);
        } catch (...) {
            // Checked here too, since an exception skips the check below. The bare throw hands the
            // same exception on to the test.
            EXPECT_EQ(OpenDescriptorCount(), before) << "a file was left open";
            throw;
        }
        EXPECT_EQ(OpenDescriptorCount(), before) << "a file was left open";
        return catcher.Shown();
    }
};

struct ExportRun : NamedRow {
    TSymbology symbology;
    AnsiString code;
    int count;
    std::vector<std::string> lines;
    char separator = '.';
};

class RunTest : public ExportTest, public ::testing::WithParamInterface<ExportRun> {};

TEST_P(RunTest, WritesOneResultPerNumberOfTheRun) {
    const ExportRun& row = GetParam();
    SeparatorScope separator(row.separator);
    // These 70 bytes are longer than the result of any row (at most 56), so a remainder of the old
    // file would show.
    WriteFile(Output, "old line\r\nold line\r\nold line\r\nold line\r\nold line\r\nold line\r\nold line\r\n");
    EXPECT_TRUE(Export(row.code, row.count, row.symbology).empty());
    EXPECT_EQ(ReadFile(Output), Lines(row.lines));
}

const std::string Q = "?";

// The start is read as a floating point number and written back as text for each line, so 007
// becomes 7 and 1E11 becomes 100000000000. EAN rows give "?" for a negative number, a fraction or
// too many digits. Code 39 takes minus and point as characters: -1 sums to 36 + 1 = 37, which is
// the point. With fifteen significant digits, 10^15 to 10^15 + 4 all read 1E15, hence five equal
// lines; 10^15 + 5 rounds to a longer text and gives "?". With a count of zero even 12a raises
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, RunTest,
    ::testing::Values(
        ExportRun{"Ean13Run", syEAN13, "123", 3, {"0000000001236", "0000000001243", "0000000001250"}},
        ExportRun{"Ean13LeadingZerosComeBackFromTheTemplate", syEAN13, "000123", 1, {"0000000001236"}},
        ExportRun{"Ean13BlanksAreGone", syEAN13, " 12 ", 1, {"0000000000123"}},
        ExportRun{"Ean13ExponentText", syEAN13, "1E11", 1, {"1000000000009"}},
        ExportRun{"Ean13RunPastTwelveDigits", syEAN13, "999999999998", 3, {"9999999999987", "9999999999994", Q}},
        ExportRun{"Ean8RunPastSevenDigits", syEAN8, "9999998", 3, {"99999988", "99999995", Q}},
        ExportRun{"Ean13NegativeStart", syEAN13, "-2", 4, {Q, Q, "0000000000000", "0000000000017"}},
        ExportRun{"Ean8NegativeStart", syEAN8, "-1", 3, {Q, "00000000", "00000017"}},
        ExportRun{"Ean13Fraction", syEAN13, "12.5", 2, {Q, Q}},
        ExportRun{"Ean13TooSmallForADoubleReadsAsZero", syEAN13, "1E-400", 2, {"0000000000000", "0000000000017"}},
        ExportRun{"Code39FromZero", syCode39, "0", 3, {"00", "11", "22"}},
        ExportRun{"Code39LeadingZerosAreGone", syCode39, "007", 2, {"77", "88"}},
        ExportRun{"Code39MinusIsACode39Character", syCode39, "-1", 3, {"-1.", "00", "11"}},
        ExportRun{"Code39GrowsADigit", syCode39, "99", 2, {"99I", "1001"}},
        ExportRun{"Code39Fraction", syCode39, "1.5", 2, {"1.50", "2.51"}},
        ExportRun{"Code39FifteenSignificantDigits",
                  syCode39,
                  "999999999999999",
                  7,
                  {"9999999999999996", "1E15L", "1E15L", "1E15L", "1E15L", "1E15L", Q}},
        ExportRun{"Code39CommaSeparatorWritesCommas", syCode39, "1,5", 2, {Q, Q}, ','},
        ExportRun{"ZeroCountLeavesTheFileEmptyEvenForNoNumber", syEAN13, "12a", 0, {}},
        ExportRun{"NegativeCountLeavesTheFileEmpty", syEAN13, "123", -5, {}}),
    RowName);

struct Failure : NamedRow {
    TSymbology symbology;
    AnsiString code;
    bool overflow;  // EOverflow, else EConvertError
    AnsiString message;
    char separator = '.';
};

class FailureTest : public ExportTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, StopsOnTheFirstLineWithAnEmptyClosedFile) {
    const Failure& row = GetParam();
    SeparatorScope separator(row.separator);
    WriteFile(Output, "old line\r\n");
    // The flag tells which handler has to run. An exception of another type leaves the test body
    // and fails the test.
    try {
        Export(row.code, 3, row.symbology);
        ADD_FAILURE() << "no exception";
    } catch (const EOverflow& error) {
        EXPECT_TRUE(row.overflow);
        EXPECT_EQ(error.Message, row.message);
    } catch (const EConvertError& error) {
        EXPECT_FALSE(row.overflow);
        EXPECT_EQ(error.Message, row.message);
    }
    // The old line must be gone although no new one came: the file is emptied before the start
    // text is read as a number.
    EXPECT_TRUE(std::filesystem::exists(Output));
    EXPECT_EQ(ReadFile(Output), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailureTest,
    ::testing::Values(Failure{"Ean13LetterInTheNumber", syEAN13, "12a", false,
                              "'12a' is not a valid floating point value"},
                      Failure{"Code39Letters", syCode39, "ABC", false, "'ABC' is not a valid floating point value"},
                      Failure{"Code39PointWhereTheSeparatorIsComma", syCode39, "1.5", false,
                              "'1.5' is not a valid floating point value", ','},
                      Failure{"BeyondTheRangeOfADouble", syEAN13, "1E400", true, "Floating point overflow"}),
    RowName);

// The start text is no number either, yet no exception may come: a refused output has to end the
// export before the text is read.
TEST_F(ExportTest, OutputThatCannotBeCreatedShowsOnlyItsMessage) {
    WriteFile(Output, "old\r\n");
    std::filesystem::permissions(Output, std::filesystem::perms::owner_read);
    ExpectOneProgramMessage(Export("12a", 3, syEAN13), "Nelze vytvořit výstupní soubor.");
    EXPECT_EQ(ReadFile(Output), "old\r\n");
}

// The EAN-8 line of a number below 10^7, computed here on its own: weights 3, 1, 3, ... from the left.
std::string Ean8Line(int number) {
    std::string digits = std::to_string(number);
    // Pads to seven digits. With eight digits the unsigned difference would wrap around, hence the
    // bound of 10^7.
    digits.insert(0, 7 - digits.size(), '0');
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
    // For 12 the digits are 0000012, the sum is 1*1 + 2*3 = 7 and the check digit 3. The outer %
    // 10 turns 10 into 0 when the sum ends in 0.
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10) + "\r\n";
}

struct FullDisk : NamedRow {
    int count;
    rlim_t room;
};

class FullDiskTest : public ExportTest, public ::testing::WithParamInterface<FullDisk> {};

TEST_P(FullDiskTest, StopsWithItsMessageAndKeepsWhatWasWritten) {
    const FullDisk& row = GetParam();
    std::vector<ShownBox> shown;
    {
        FileSizeLimit limit(row.room);
        shown = Export("0", row.count, syEAN8);
    }
    ExpectOneProgramMessage(shown, "Nelze zapsat do výstupního souboru.");
    std::string complete;
    for (int number = 0; number < row.count; ++number)
        complete += Ean8Line(number);
    std::string written = ReadFile(Output);
    EXPECT_EQ(written.size(), row.room);
    EXPECT_EQ(written, complete.substr(0, written.size()));
}

// An EAN-8 line has 10 bytes: 100,000 holds exactly 10,000 lines, while 4,096 ends 6 bytes into
// the line after the first 409.
INSTANTIATE_TEST_SUITE_P(Rows, FullDiskTest,
                         ::testing::Values(FullDisk{"WhileExporting", 100'000, 100'000},
                                           FullDisk{"AtTheClose", 1'000, 4'096}),
                         RowName);

}  // namespace
