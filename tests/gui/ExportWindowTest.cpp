/*
 * Drives the export part of the main window with simulated typing and clicks, then checks the
 * button's state, the message boxes and the bytes of Kalvixout.txt. The code and count fields
 * decide whether the button is enabled; a click then writes consecutive numbers with their check
 * digits. Relative file names work because the fixture gives each test a temporary current
 * directory, and clicks go through a helper that closes message boxes, so a modal box cannot block
 * a test.
 */
#include "tests/gui/ListFilesWindowFixture.h"
#include "tests/support/NamedRow.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

namespace {

class ExportWindowTest : public ListFilesWindowFixture {};

struct CountRow : NamedRow {
    const char* count;
    bool enabled;
};

class ExportCountTest : public ListFilesWindowFixture, public testing::WithParamInterface<CountRow> {};

}  // namespace

TEST_P(ExportCountTest, CountFieldEnablesTheButtonOnlyForAnIntegerAboveZero) {
    TypeInto(Form().EditPocet, GetParam().count);
    // The field keeps the text exactly as typed, so a rejected count shows in the button and not
    // by filtered characters.
    EXPECT_EQ(Form().EditPocet->Text(), GetParam().count);
    EXPECT_EQ(Form().ButtonExport->Enabled(), GetParam().enabled);
    EXPECT_EQ(CountValid, GetParam().enabled ? 1 : 0);
}

// A leading blank, a plus sign and a $ prefix still count as an integer, while a trailing blank
// does not.
INSTANTIATE_TEST_SUITE_P(Rows, ExportCountTest,
                         testing::Values(CountRow{"One", "1", true}, CountRow{"LeadingSpace", " 12", true},
                                         CountRow{"PlusSign", "+7", true}, CountRow{"Hexadecimal", "$10", true},
                                         CountRow{"Zero", "0", false}, CountRow{"Negative", "-5", false},
                                         CountRow{"Empty", "", false}, CountRow{"TrailingSpace", "12 ", false},
                                         CountRow{"Letters", "abc", false}, CountRow{"SignedHex", "-$5", false}),
                         RowName);

// Three numbers from 123 on: the digits of 123, weighted 3, 1, 3 from the right, give 9 + 2 + 3 =
// 14, so the check digit is 6.
TEST_F(ExportWindowTest, ClickWritesTheRunFromTheTypedNumber) {
    TypeInto(Form().EditCode, "123");
    TypeInto(Form().EditPocet, "3");
    const auto boxes = Click(Form().ButtonExport);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ReadFile("Kalvixout.txt"), "0000000001236\r\n0000000001243\r\n0000000001250\r\n");
}

TEST_F(ExportWindowTest, HexadecimalCountExportsSixteenLines) {
    TypeInto(Form().EditPocet, "x10");
    Click(Form().ButtonExport);
    const std::string file = ReadFile("Kalvixout.txt");
    // A line takes 13 digits plus CR and LF, 15 bytes, so sixteen lines make 240.
    EXPECT_EQ(file.size(), 16u * 15u);
    // The run starts at the code field's initial 0, so the last line, at offset 225, holds the
    // number 15: 5 * 3 + 1 = 16 gives the check digit 4.
    EXPECT_EQ(file.substr(15 * 15), "0000000000154\r\n");
}

TEST_F(ExportWindowTest, EmptyCodeFieldDisablesTheButtonUntilACodeIsTyped) {
    TypeInto(Form().EditCode, "");
    EXPECT_FALSE(Form().ButtonExport->Enabled());
    TypeInto(Form().EditCode, "7");
    EXPECT_TRUE(Form().ButtonExport->Enabled());
}

namespace {

// The darkest pixel inside the button's frame, where only its caption is darker than the face.
int DarkestCaptionPixel(TControl* button) {
    const QImage image = button->Widget()->grab().toImage();
    int darkest = 255;
    // The margin of three pixels keeps the frame's dark lines out of the result; with no pixel
    // left inside it the result stays 255.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    return darkest;
}

struct DisablingRow : NamedRow {
    const char* field;
    const char* text;
};

class DisabledExportTest : public ListFilesWindowFixture, public testing::WithParamInterface<DisablingRow> {};

}  // namespace

TEST_P(DisabledExportTest, TheButtonIsDrawnGreyedAndTakesNoClick) {
    // The style's colours, not the button's own palette, which the font colour went into.
    const QPalette style = QApplication::palette(WidgetOf(Form().ButtonExport));
    const QColor enabledText = style.color(QPalette::Active, QPalette::ButtonText);
    const QColor greyedText = style.color(QPalette::Disabled, QPalette::ButtonText);
    // The gap of more than 40 grey levels keeps the two tolerances of 10 apart, so no caption can
    // pass both as enabled and as greyed.
    ASSERT_LT(qGray(enabledText.rgb()) + 40, qGray(greyedText.rgb())) << "the style greys a disabled caption";
    EXPECT_LE(DarkestCaptionPixel(Form().ButtonExport), qGray(enabledText.rgb()) + 10);

    auto* field = dynamic_cast<TControl*>(Form().FindComponent(GetParam().field));
    // Null here means that the row names no component or one that is not a control.
    ASSERT_NE(field, nullptr);
    TypeInto(field, GetParam().text);
    ASSERT_FALSE(Form().ButtonExport->Enabled());
    EXPECT_GE(DarkestCaptionPixel(Form().ButtonExport), qGray(greyedText.rgb()) - 10);
    EXPECT_TRUE(Click(Form().ButtonExport).empty());
    EXPECT_FALSE(std::filesystem::exists("Kalvixout.txt")) << "a disabled button takes no click";
}

INSTANTIATE_TEST_SUITE_P(Rows, DisabledExportTest,
                         testing::Values(DisablingRow{"EmptyCode", "EditCode", ""},
                                         DisablingRow{"ZeroCount", "EditPocet", "0"}),
                         RowName);

struct FailingCodeRow : NamedRow {
    const char* code;
    const char* shown;
};

class ExportFailureTest : public ListFilesWindowFixture, public testing::WithParamInterface<FailingCodeRow> {};

// Only an empty code disables the button, so text that is no number is found out during the
// export. The old content is gone by then: the file ends up empty, not "old".
TEST_P(ExportFailureTest, CodeThatIsNoNumberStopsOnTheFirstLineWithTheExceptionDisplay) {
    WriteFile("Kalvixout.txt", "old");
    TypeInto(Form().EditCode, GetParam().code);
    ASSERT_TRUE(Form().ButtonExport->Enabled());
    const auto boxes = Click(Form().ButtonExport);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(GetParam().shown));
    EXPECT_EQ(boxes[0].caption, "Qenz Kalvix");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(ReadFile("Kalvixout.txt"), "");
    // The window works on after OK.
    TypeInto(Form().EditCode, "5");
    EXPECT_EQ(Form().EditCodeX->Text(), "0000000000055");
}

// 12a fails as text, while 1E400 is well formed but beyond the largest double, about 1.8E308; each
// has its own message.
INSTANTIATE_TEST_SUITE_P(Rows, ExportFailureTest,
                         testing::Values(FailingCodeRow{"NotANumber", "12a",
                                                        "'12a' is not a valid floating point value."},
                                         FailingCodeRow{"BeyondDouble", "1E400", "Floating point overflow."}),
                         RowName);

TEST_F(ExportWindowTest, ReadOnlyOutputShowsOnlyTheCreateMessageAndKeepsTheButtonEnabled) {
    WriteFile("Kalvixout.txt", "kept");
    ASSERT_EQ(chmod("Kalvixout.txt", 0444), 0);
    const auto boxes = Click(Form().ButtonExport);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Nelze vytvořit výstupní soubor."));
    EXPECT_EQ(boxes[0].caption, QString::fromUtf8("Zpráva - Kalvix"));
    // Having no icon tells this message from the exception display, which is shown as Critical.
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(Form().ButtonExport->Enabled());
}
