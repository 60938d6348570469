/*
 * Types and pastes lines into the input box and checks the results that the window puts into the
 * output box. Each change of the input or of the selected symbology recomputes the output, so the
 * tests compare right after the key or click. Results are read in two ways: as the memo's lines or
 * text, with CR LF, and as the widget's own text, with LF only.
 */
#include "tests/gui/WindowInput.h"

#include "platform/vcl/Win1250.h"
#include "tests/support/NamedRow.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <string>
#include <vector>

namespace {

class ListBoxes : public WindowInput {
protected:
    TMemo* Input() { return Form().MemoVstup; }
    TMemo* Output() { return Form().MemoVystup; }

    // Types the lines into the input box, Enter between them.
    void TypeLines(const std::vector<const char*>& lines) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                // Enter goes between the lines only, since a break after the last one would leave
                // an empty last line in the box.
                Key(Input(), Qt::Key_Return);
            }
            Type(Input(), lines[i]);
        }
    }

    // Goes through the clipboard, so that long blocks arrive in one step and a tab character
    // reaches the text, where a typed Tab would move the focus.
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Key(Input(), Qt::Key_V, Qt::ControlModifier);
    }

    static std::vector<std::string> LinesOf(TMemo* memo) {
        std::vector<std::string> lines;
        for (int i = 0; i < memo->Lines()->Count(); ++i) {
            lines.push_back(memo->Lines()->Strings(i));
        }
        return lines;
    }
    std::vector<std::string> Results() { return LinesOf(Output()); }
    // What the output box's widget shows.
    QString Shown() { return static_cast<QPlainTextEdit*>(Output()->Widget())->toPlainText(); }
};

using Lines = std::vector<std::string>;

// An empty line keeps its place as an empty result, and a line the symbology cannot encode becomes
// a question mark. Code 39 adds up character values modulo 43: for ABC-12 that is 10 + 11 + 12 +
// 36 + 1 + 2 = 72, which leaves 29, the letter T.
TEST_F(ListBoxes, EachInputLineGivesItsResultAndSwitchingTheSymbologyRebuildsAtOnce) {
    TypeLines({"123", "", "ABC-12"});
    EXPECT_EQ(Results(), (Lines{"0000000001236", "", "?"}));
    EXPECT_EQ(Shown(), "0000000001236\n\n?\n");
    Click(Form().RadioButtonEAN8);
    EXPECT_EQ(Results(), (Lines{"00001236", "", "?"}));
    Click(Form().RadioButtonCode39);
    EXPECT_EQ(Results(), (Lines{"1236", "", "ABC-12T"}));
    EXPECT_EQ(Output()->Text(), "1236\r\n\r\nABC-12T\r\n");
}

TEST_F(ListBoxes, AnEmptyInputBoxGivesAnEmptyOutputBox) {
    Type(Input(), "1");
    Key(Input(), Qt::Key_Backspace);
    EXPECT_EQ(Output()->Text(), "");
    EXPECT_EQ(Shown(), "");
}

// A line break ends a line and does not start another: 123 with one Enter gives one result, and
// only the second Enter adds an empty one.
TEST_F(ListBoxes, AnEmptyLastLineGivesNoOutputLine) {
    Type(Input(), "123");
    Key(Input(), Qt::Key_Return);
    EXPECT_EQ(Output()->Text(), "0000000001236\r\n");
    Key(Input(), Qt::Key_Return);
    EXPECT_EQ(Output()->Text(), "0000000001236\r\n\r\n");
    Input()->Widget()->setFocus();
    Key(Input(), Qt::Key_A, Qt::ControlModifier);
    Key(Input(), Qt::Key_Return);
    EXPECT_EQ(Output()->Text(), "\r\n") << "a box holding only a line break gives one empty line";
}

struct LineCase : NamedRow {
    // Holds bytes of the Windows-1250 code page, which the test turns into Unicode before pasting.
    std::string line;
    const char* ean13;
    const char* ean8;
    const char* code39;
};

class LineResults : public ListBoxes, public testing::WithParamInterface<LineCase> {};

// Each line goes to the computation whole: nothing trimmed, nothing cut.
TEST_P(LineResults, UnderEachSymbology) {
    const LineCase& row = GetParam();
    Paste(ToUnicode(row.line));
    EXPECT_EQ(Results(), Lines{row.ean13});
    Click(Form().RadioButtonEAN8);
    EXPECT_EQ(Results(), Lines{row.ean8});
    Click(Form().RadioButtonCode39);
    EXPECT_EQ(Results(), Lines{row.code39});
}

// The length limits show here: EAN-13 takes up to twelve digits and EAN-8 up to seven. Code 39
// also takes blanks, which count 38, so " 123" gives 38 + 6 = 44 and the check character 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineResults,
    testing::Values(LineCase{"TwelveDigits", "400638133393", "4006381333931", "?", "4006381333930"},
                    LineCase{"AFullEan13CodeIsTooLong", "4006381333931", "?", "?", "40063813339311"},
                    LineCase{"SevenDigits", "1234567", "0000012345670", "12345670", "1234567S"},
                    LineCase{"LeadingBlank", " 123", "?", "?", " 1231"},
                    LineCase{"TrailingBlank", "123 ", "?", "?", "123 1"},
                    LineCase{"SmallLetters", "abc", "?", "?", "?"},
                    LineCase{"CzechLetters",
                             "\xE8\xED"
                             "123",
                             "?", "?", "?"},  // "čí123"
                    LineCase{"NoCodePageLetter", "?12", "?", "?", "?"}, LineCase{"Tab", "\t12", "?", "?", "?"},
                    LineCase{"SeveralThousandDigits", std::string(5000, '7'), "?", "?", "?"},
                    LineCase{"AMegabyteLine", std::string(1 << 20, '1'), "?", "?", "?"}),
    RowName);

TEST_F(ListBoxes, ALetterOutsideTheCodePageReadsAsAQuestionMark) {
    // The literal is split because a hexadecimal escape would otherwise take the following 1 as
    // one more digit.
    Type(Input(), "\xE2\x88\x9E"
                  "1");  // "∞1"
    EXPECT_EQ(LinesOf(Input()), Lines{"?1"});
    EXPECT_EQ(Results(), Lines{"?"});
}

TEST_F(ListBoxes, APastedBlockOf100000LinesGivesEveryResult) {
    QString block;
    for (int i = 0; i < 100000; ++i) {
        block += QString::number(i) + QStringLiteral("\r\n");
    }
    Paste(block);
    const Lines results = Results();
    // Stops the test on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(results.size(), 100000u);
    EXPECT_EQ(results[0], "0000000000000");
    EXPECT_EQ(results[99999], ComputeCheckCode("99999", syEAN13));
    EXPECT_EQ(results[12345], ComputeCheckCode("12345", syEAN13));
}

TEST_F(ListBoxes, AfterAPasteBothBoxesShowTheirLastLines) {
    QString block;
    for (int i = 1; i <= 100; ++i) {
        block += QString::number(i) + QStringLiteral("\r\n");
    }
    Paste(block);
    ASSERT_EQ(Results().size(), 100u);
    for (TMemo* memo : {Input(), Output()}) {
        auto* widget = static_cast<QPlainTextEdit*>(memo->Widget());
        const QScrollBar* bar = widget->verticalScrollBar();
        // A position above 0 means that the box has scrolled away from its top.
        EXPECT_GT(bar->value(), 0) << memo->Name();
        // The line of the hundredth code is in view.
        QTextCursor last(widget->document()->findBlockByNumber(99));
        EXPECT_TRUE(widget->viewport()->rect().contains(widget->cursorRect(last))) << memo->Name();
    }
}

// Tries letters, Enter and a paste. The input box is checked too, which shows that the keys did
// not land there instead.
TEST_F(ListBoxes, TypingIntoTheOutputBoxChangesNothing) {
    Type(Input(), "1");
    Output()->Widget()->setFocus();
    Type(Output(), "99");
    Key(Output(), Qt::Key_Return);
    QApplication::clipboard()->setText("5");
    Key(Output(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Output()->Text(), "0000000000017\r\n");
    EXPECT_EQ(LinesOf(Input()), Lines{"1"});
}

}  // namespace
