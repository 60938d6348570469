/*
 * Presses the conversion button with prepared files in the current directory and compares the
 * output byte for byte, or the one message box shown instead. Both failure tests put known bytes
 * into the output first, to prove that a run that cannot start leaves it unchanged.
 */
#include "tests/gui/ListFilesWindowFixture.h"

#include <sys/stat.h>

namespace {

class FileConversionWindowTest : public ListFilesWindowFixture {};

const QString ProgramCaption = QString::fromUtf8("Zpráva - Kalvix");

}  // namespace

TEST_F(FileConversionWindowTest, ClickConvertsTheInputListFileSilently) {
    // The input mixes the cases: a blank line stays blank, "12a" becomes a question mark without
    // stopping the run, and the last line gets the line end it lacks.
    WriteFile("Kalvixin.txt", "1234567890128\r\n\r\n12a\r\n4006381333931");
    const auto boxes = Click(Form().ButtonImpExp);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadFile("Kalvixout.txt"), "1234567890128\r\n\r\n?\r\n4006381333931\r\n");
    // The conversion shows nothing else on screen.
    EXPECT_EQ(Form().EditCodeX->Text(), "0000000000000");
}

TEST_F(FileConversionWindowTest, MissingInputShowsItsMessageAndLeavesTheOutputAlone) {
    // The old bytes would be lost if the output were opened before the input.
    WriteFile("Kalvixout.txt", "old bytes");
    const auto boxes = Click(Form().ButtonImpExp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Nelze otevřít vstupní soubor."));
    EXPECT_EQ(boxes[0].caption, ProgramCaption);
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(ReadFile("Kalvixout.txt"), "old bytes");
}

TEST_F(FileConversionWindowTest, ReadOnlyOutputShowsTheCreateMessage) {
    WriteFile("Kalvixin.txt", "123\r\n");
    WriteFile("Kalvixout.txt", "kept");
    ASSERT_EQ(chmod("Kalvixout.txt", 0444), 0);
    const auto boxes = Click(Form().ButtonImpExp);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Nelze vytvořit výstupní soubor."));
    EXPECT_EQ(boxes[0].caption, ProgramCaption);
    EXPECT_EQ(ReadFile("Kalvixout.txt"), "kept");
}
