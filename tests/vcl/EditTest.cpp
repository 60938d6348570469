/*
 * Exercises an edit box from both sides: keys, clipboard and focus events go to its Qt widget,
 * while text, length limit and read-only state are set through the control itself. Each case
 * starts from a newly built form, often calls Start to set a text without logging it, acts, then
 * compares the text and the logged changes. The clipboard is shared by the whole process, so a
 * case that pastes fills it first.
 */
#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TGroupBox.h"
#include "platform/vcl/Win1250.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

// A shown edit box, with a second one to take the focus from it; the first logs the text that each
// of its OnChange calls saw.
class EditBox : public testing::Test {
protected:
    void SetUp() override {
        // The fixture deletes none of these controls itself; it holds only their owner by
        // unique_ptr.
        box = new TGroupBox(owner.get());
        box->SetBounds(0, 0, 220, 80);
        edit = AddEdit(8);
        other = AddEdit(40);
        edit->OnChange = [this](TObject*) { changes.push_back(edit->Text()); };
        box->Widget()->show();
        // Focus changes and shortcuts need an active window. A fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->Widget()));
    }

    TEdit* AddEdit(int top) {
        auto* added = new TEdit(owner.get());
        added->SetParent(box);
        added->SetBounds(8, top, 200, 24);
        return added;
    }

    // The cast is unchecked and relies on the control's widget being a QLineEdit.
    QLineEdit* Line() const { return static_cast<QLineEdit*>(edit->Widget()); }
    // Each character is a separate press and release, so typing "12" makes two changes.
    void Type(const char* keys) { QTest::keyClicks(edit->Widget(), keys); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(edit->Widget(), key, modifiers);
    }
    // Text set while nothing listens, the caret at its end.
    void Start(const char* text) {
        // The handler is copied before it is cleared, so whichever one the case installed comes
        // back.
        const TNotifyEvent onChange = edit->OnChange;
        edit->OnChange = nullptr;
        edit->SetText(text);
        edit->OnChange = onChange;
        Line()->end(false);
    }

    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TGroupBox* box = nullptr;
    TEdit* edit = nullptr;
    TEdit* other = nullptr;
    std::vector<std::string> changes;
};

TEST_F(EditBox, AWriteRunsOnChangeOnceBeforeItReturnsAndOnlyOnAChange) {
    // Takes the place of the fixture's handler, to check the sender while still filling the log.
    edit->OnChange = [this](TObject* sender) {
        EXPECT_EQ(sender, edit);
        changes.push_back(edit->Text());
    };
    edit->SetText("12");
    // No event loop runs between the write and this check, so a queued notification would fail it.
    EXPECT_EQ(changes, std::vector<std::string>{"12"});
    edit->SetText("12");
    EXPECT_EQ(changes.size(), 1u) << "the same bytes are no change";
    edit->SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"12", ""}));
}

TEST_F(EditBox, TextPassesThroughWindows1250BothWays) {
    // "čř€" in Windows-1250
    edit->SetText("\xE8\xF8\x80");
    EXPECT_EQ(Line()->text(), QString::fromUtf8("čř€"));
    // Written straight to the widget, so only the conversion on reading is tested. The literal is
    // split because "b" is a hex digit and would otherwise be taken into the \x9E escape.
    Line()->setText(QString::fromUtf8("a\xE2\x88\x9E"
                                      "b"));  // a∞b: no such character in the code page
    EXPECT_EQ(edit->Text(), "a?b");
}

TEST_F(EditBox, EveryUserEditRunsOnChangeOnce) {
    Start("");
    Type("12");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Z, Qt::ControlModifier);  // undo the delete
    Line()->selectAll();
    Key(Qt::Key_X, Qt::ControlModifier);  // cut
    // In order: two typed characters, the Backspace, the undo that restores "12", and the cut of
    // the whole selection.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", "12", ""}));
}

TEST_F(EditBox, MaxLengthStopsTypingButNeverCutsWhatTheProgramWrites) {
    edit->SetMaxLength(3);
    Start("");
    Type("12345");
    EXPECT_EQ(edit->Text(), "123");
    edit->SetText("1234567");
    EXPECT_EQ(edit->Text(), "1234567") << "a program's write is not cut";
    Type("8");
    EXPECT_EQ(edit->Text(), "1234567") << "a box over its limit refuses typing";
    Key(Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "123456") << "but deleting works";
    // Five of the six characters are selected, so one remains and the limit of 3 leaves room for
    // two: "a" replaces the selection, then "b" still fits.
    Line()->setSelection(0, 5);
    Type("ab");
    EXPECT_EQ(edit->Text(), "ab6") << "typed characters may replace the selection";
}

TEST_F(EditBox, AShorterLimitCutsNothingAndZeroMeansNoLimit) {
    Start("123456789012");
    edit->SetMaxLength(7);
    EXPECT_EQ(edit->Text(), "123456789012");
    // The caret still stands at the end from Start, so the four typed characters bring twelve to
    // sixteen.
    edit->SetMaxLength(0);
    Type("3456");
    EXPECT_EQ(edit->Text(), "1234567890123456");
}

TEST_F(EditBox, APasteIsCutToWhatFitsAndTakesTheFirstLine) {
    edit->SetMaxLength(7);
    Start("12");
    QApplication::clipboard()->setText("abcdefgh");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "12abcde");
    // Selects "2ab". The four characters outside it leave room for three, so "XYZ" goes in, "W" is
    // cut by the limit and the second line by the line break.
    Line()->setSelection(1, 3);
    QApplication::clipboard()->setText("XYZW\r\nsecond line");
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "1XYZcde") << "the selection's room and no more";
    EXPECT_EQ(changes, (std::vector<std::string>{"12abcde", "1XYZcde"})) << "one change per paste";
    // The clipboard still holds text, but all seven places are taken and nothing is selected, so
    // not even an empty change is logged.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes.size(), 2u) << "a full box takes nothing";
}

TEST_F(EditBox, TheContextMenusPasteIsCutToo) {
    edit->SetMaxLength(4);
    Start("1");
    QApplication::clipboard()->setText("23456");
    // sendEvent has to return with the menu still open, so this works only while the menu is shown
    // without blocking.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit->Widget(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // Qt may append the shortcut to the action's text, hence the comparison of the beginning
        // only; tr finds the label in whatever language Qt shows.
        paste = action->text().startsWith(QLineEdit::tr("&Paste")) ? action : paste;
    }
    ASSERT_NE(paste, nullptr);
    // Triggered before the menu closes, because closing may destroy the menu together with its
    // actions.
    paste->trigger();
    menu->close();
    EXPECT_EQ(edit->Text(), "1234");
}

TEST_F(EditBox, AMegabytePasteIntoABoxWithoutLimitIsKeptWhole) {
    Start("");
    // 1,048,576 characters, far above QLineEdit's own default maximum of 32767, which would
    // otherwise cut the paste.
    QApplication::clipboard()->setText(QString(1 << 20, QChar('7')));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->Text().size(), 1u << 20);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(EditBox, OnKeyDownRunsBeforeTheBoxHandlesTheKeyWithItsVirtualKeyCode) {
    Start("5");
    std::vector<std::pair<Word, std::string>> seen;
    // Pairs the code with the text at that moment: 'A' seen with "5" shows that the letter was not
    // yet inserted.
    edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) { seen.emplace_back(key, edit->Text()); };
    Type("a");
    Key(Qt::Key_Up);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_9);
    constexpr Word VK_SHIFT = 0x10;  // the Shift key's own key-down comes first
    const std::vector<std::pair<Word, std::string>> expected = {
        {'A', "5"}, {VK_UP, "5a"}, {VK_SHIFT, "5a"}, {VK_DOWN, "5a"}, {'9', "5a"}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(edit->Text(), "5a9");
}

TEST_F(EditBox, OnKeyDownRunsForEveryRepeatAndAZeroedKeyIsNotHandled) {
    Start("");
    int downs = 0;
    edit->OnKeyDown = [&](TObject*, Word& key, TShiftState shift) {
        ++downs;
        if (key == 'X' && shift.Contains(TShiftFlag::ssShift)) {
            // Key is a reference, so the zero reaches the caller and the "X" is not inserted.
            key = 0;
        }
    };
    for (int i = 0; i < 3; ++i) {
        // Built by hand to set the auto-repeat flag on the second and third press, as for a key
        // held down.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), i > 0);
        QApplication::sendEvent(edit->Widget(), &press);
    }
    QTest::keyClick(edit->Widget(), 'X', Qt::ShiftModifier);
    EXPECT_EQ(downs, 5) << "three 7s, Shift and X";
    EXPECT_EQ(edit->Text(), "777");
}

TEST_F(EditBox, ReadOnlyRefusesTypingAndPasting) {
    // Set before Start, which shows that the program can still write to a read-only box.
    edit->SetReadOnly(true);
    Start("12");
    Type("3");
    QApplication::clipboard()->setText("4");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_TRUE(changes.empty());
}

TEST_F(EditBox, FocusOtherThanByAMouseClickSelectsTheWholeText) {
    Start("123");
    // The focus must leave first: setFocus on the widget that already has it would raise no focus
    // event.
    other->Widget()->setFocus(Qt::OtherFocusReason);
    edit->Widget()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Line()->selectedText(), "123");
    // Clears the selection, so that the next check cannot pass on what the previous focus left.
    Line()->deselect();
    other->Widget()->setFocus(Qt::OtherFocusReason);
    edit->Widget()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Line()->selectedText(), "123");
    Line()->deselect();
    other->Widget()->setFocus(Qt::OtherFocusReason);
    edit->Widget()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(Line()->selectedText(), "") << "a mouse click keeps its caret";
}

}  // namespace
