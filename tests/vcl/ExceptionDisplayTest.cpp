/*
 * Checks the text shown for an exception message: a full stop is added when the last byte sorts
 * above '.', and otherwise, or when the message is empty, it stays as it was.
 */
#include "platform/vcl/ExceptionDisplay.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase : NamedRow {
    AnsiString message;
    AnsiString shown;
};

class ExceptionDisplayFullStop : public testing::TestWithParam<DisplayCase> {};

TEST_P(ExceptionDisplayFullStop, AppendsAFullStopOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(ExceptionDisplayText(GetParam().message), GetParam().shown);
}

// The full stop is 0x2E, so '/' (0x2F) gets one while the quote (0x27) and ')' (0x29) do not. The
// Czech row ends in byte 0xED, which sorts above only when compared as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExceptionDisplayFullStop,
    testing::Values(DisplayCase{"Letter", "'12a' is not a valid floating point value",
                                "'12a' is not a valid floating point value."},
                    DisplayCase{"Digit", "Error 5", "Error 5."},
                    DisplayCase{"FullStopAlready", "Floating point overflow.", "Floating point overflow."},
                    DisplayCase{"Empty", "", ""}, DisplayCase{"ExclamationSortsBelow", "Stop!", "Stop!"},
                    DisplayCase{"ClosingParenthesisSortsBelow", "(line 3)", "(line 3)"},
                    DisplayCase{"BlankSortsBelow", "trailing ", "trailing "},
                    DisplayCase{"SlashSortsAbove", "a/", "a/."}, DisplayCase{"QuoteSortsBelow", "'x'", "'x'"},
                    DisplayCase{"CzechLetterSortsAbove", "Chyba zad\xE1n\xED", "Chyba zad\xE1n\xED."}),
    RowName);

}  // namespace
