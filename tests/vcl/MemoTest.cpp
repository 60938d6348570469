/*
 * Checks that a memo box keeps three views of one text in step: the CR LF text, the indexed lines
 * and what the Qt widget displays. Cases change it by keys, by paste, by the program or directly
 * in the widget, then read the other views and the count of change calls. An open update is the
 * exception, as the widget then lags behind until the update ends.
 */
#include "platform/rtl/Exception.h"
#include "platform/vcl/TMemo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shown memo box with both scroll bars that counts its OnChange calls.
class MemoBox : public testing::Test {
protected:
    void SetUp() override {
        memo = new TMemo(owner.get());
        memo->SetBounds(0, 0, 150, 200);
        memo->OnChange = [this](TObject*) { ++changes; };
        memo->Widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(memo->Widget()));
    }

    QPlainTextEdit* Plain() const { return static_cast<QPlainTextEdit*>(memo->Widget()); }
    void Type(const char* keys) { QTest::keyClicks(memo->Widget(), keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(memo->Widget(), key, modifiers);
    }
    // Reads line by line through Count and Strings, so the cases test the indexed access and not a
    // split of Text.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < memo->Lines()->Count(); ++i) {
            lines.push_back(memo->Lines()->Strings(i));
        }
        return lines;
    }

    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TMemo* memo = nullptr;
    int changes = 0;
};

TEST_F(MemoBox, TypedLinesAreCountedWithoutAnEmptyLastLine) {
    EXPECT_EQ(memo->Lines()->Count(), 0);
    Type("123");
    EXPECT_EQ(Lines(), std::vector<std::string>{"123"});
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), std::vector<std::string>{"123"});
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"123", ""}));
    // Qt's plain text editor inserts a line separator character here instead of a new paragraph;
    // it must still read as CR LF.
    Key(Qt::Key_Return, Qt::ShiftModifier);
    Type("4");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"123", "", "", "4"})) << "Shift+Enter starts a line too";
    EXPECT_EQ(memo->Text(), "123\r\n\r\n\r\n4");
    // Three digits, two Returns, Shift+Return and the "4" make seven.
    EXPECT_EQ(changes, 7) << "one change per key";
}

TEST_F(MemoBox, ABoxHoldingOnlyALineBreakCountsOneEmptyLine) {
    Key(Qt::Key_Return);
    EXPECT_EQ(Lines(), std::vector<std::string>{""});
}

TEST_F(MemoBox, ALineIndexOutsideTheLinesRaises) {
    Type("1");
    EXPECT_THROW(memo->Lines()->Strings(1), Exception);
    EXPECT_THROW(memo->Lines()->Strings(-1), Exception);
}

TEST_F(MemoBox, LinesPassThroughWindows1250) {
    Plain()->setPlainText(
        QString::fromUtf8("\xC4\x8D\xC3\xAD\x73\x6C\x6F\n\xE2\x88\x9E\n\xC2\xA0x"));  // číslo, ∞, no-break space x
    // The no-break space must come back as byte 0xA0, although Qt's toPlainText turns it into an
    // ordinary blank.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\xE8\xEDslo", "?", "\xA0x"}));
    memo->SetText("\x8A\r\n");  // Š
    EXPECT_EQ(Plain()->toPlainText(), QString::fromUtf8("\xC5\xA0\n"));
}

TEST_F(MemoBox, AddAndClearShowCrLfLinesAndRunOnChange) {
    memo->Lines()->Add("a");
    memo->Lines()->Add("");
    memo->Lines()->Add("b");
    EXPECT_EQ(memo->Text(), "a\r\n\r\nb\r\n");
    EXPECT_EQ(Plain()->toPlainText(), "a\n\nb\n");
    memo->Clear();
    EXPECT_EQ(memo->Text(), "");
    EXPECT_EQ(Plain()->toPlainText(), "");
    // Three adds and one clear; the empty line counts as a change too.
    EXPECT_EQ(changes, 4);
}

TEST_F(MemoBox, AddingToTypedLinesEndsTheLastOneFirst) {
    Type("12");
    memo->Lines()->Add("3");
    EXPECT_EQ(memo->Text(), "12\r\n3\r\n");
    EXPECT_EQ(Plain()->toPlainText(), "12\n3\n");
}

TEST_F(MemoBox, ALoneLineBreakOfTheProgramBreaksTheLineInTheWidgetAndInLines) {
    // A lone LF, and a lone CR below, ends a line here, whereas a bare TextLines keeps such a byte
    // inside the line.
    memo->SetText("a\nb\r\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b"}));
    memo->Lines()->Add("c\rd");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(MemoBox, AnUpdateHoldsTheWidgetBackUntilItEnds) {
    Type("old");
    {
        // The update lasts as long as this object, so the inner braces fix the moment when the
        // widget catches up.
        const TStringsUpdate update(*memo->Lines());
        memo->Clear();
        memo->Lines()->Add("1");
        memo->Lines()->Add("2");
        EXPECT_EQ(Plain()->toPlainText(), "old") << "the box still shows its old text";
        EXPECT_EQ(Lines(), (std::vector<std::string>{"1", "2"})) << "while the program reads its new one";
    }
    EXPECT_EQ(Plain()->toPlainText(), "1\n2\n");
}

// The parameter tells whether the lines are added within one update (true) or one at a time
// (false); both must end with the same caret and scroll position.
class AddRoad : public MemoBox, public testing::WithParamInterface<bool> {};

// As the platform's box: the caret after the line added last, in view; a written text puts it at the start.
TEST_P(AddRoad, AddedLinesLeaveTheCaretAfterTheLastInViewAndAWrittenTextAtTheStart) {
    {
        // Holds the update only when asked for. The enclosing block ends it before the caret is
        // checked.
        std::unique_ptr<TStringsUpdate> update;
        if (GetParam()) {
            update = std::make_unique<TStringsUpdate>(*memo->Lines());
        }
        for (int i = 0; i < 50; ++i) {
            memo->Lines()->Add(std::to_string(i));
        }
    }
    // The document's character count includes its closing paragraph separator, so the last caret
    // position is one less.
    EXPECT_EQ(Plain()->textCursor().position(), Plain()->document()->characterCount() - 1);
    EXPECT_GT(Plain()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Plain()->viewport()->rect().contains(Plain()->cursorRect()));
    memo->SetText("a\r\nb\r\n");
    EXPECT_EQ(Plain()->textCursor().position(), 0);
    EXPECT_EQ(Plain()->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, AddRoad, testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "InOneUpdate" : "OneByOne"); });

TEST_F(MemoBox, APastedBlockOfLinesIsReadLineByLine) {
    QString block;
    for (int i = 0; i < 100000; ++i) {
        block += QString::number(i) + QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(block);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(memo->Lines()->Count(), 100000);
    EXPECT_EQ(memo->Lines()->Strings(0), "0");
    EXPECT_EQ(memo->Lines()->Strings(99999), "99999");
    EXPECT_EQ(changes, 1);
}

TEST_F(MemoBox, ReadOnlyRefusesTypingButLetsTheKeyboardSelect) {
    memo->SetReadOnly(true);
    memo->SetText("12\r\n");
    // Drops the change that the program's own write may have counted, so only the keys are judged.
    changes = 0;
    Type("3");
    Key(Qt::Key_Return);
    Key(Qt::Key_Home);
    Key(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(memo->Text(), "12\r\n");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Plain()->textCursor().selectedText(), "12");
}

}  // namespace
