/*
 * Checks the translation of Qt key events into Windows virtual key codes and of Qt modifiers into
 * a shift state. Each table row builds one key press and compares its code.
 */
#include "platform/vcl/VirtualKey.h"
#include "tests/support/NamedRow.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <string>

namespace {

struct KeyCase : NamedRow {
    int key;
    Qt::KeyboardModifiers modifiers;
    Word code;
};

class VirtualKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, MapTheQtKeyToItsWindowsCode) {
    // The event carries no text, so the code has to come from the key and modifiers alone.
    const QKeyEvent event(QEvent::KeyPress, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(VirtualKeyCode(event), GetParam().code);
}

// The same Key_7 gives '7' or, with the keypad modifier, 0x67, while a keypad arrow keeps the
// arrow's code. Qt reports Shift+1 as an exclamation mark and Shift+Tab as Backtab; these go back
// to '1' and to 9, the codes of the physical keys. A key without a code gives 0.
INSTANTIATE_TEST_SUITE_P(Keys, VirtualKeys,
                         testing::Values(KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, 38},
                                         KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, 40},
                                         KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, 37},
                                         KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, 39},
                                         KeyCase{"ShiftUpIsStillUp", Qt::Key_Up, Qt::ShiftModifier, 38},
                                         KeyCase{"LetterIsItsCapital", Qt::Key_A, Qt::NoModifier, 'A'},
                                         KeyCase{"Digit", Qt::Key_7, Qt::NoModifier, '7'},
                                         KeyCase{"KeypadDigit", Qt::Key_7, Qt::KeypadModifier, 0x67},
                                         KeyCase{"KeypadArrowIsAnArrow", Qt::Key_Up, Qt::KeypadModifier, 38},
                                         KeyCase{"ShiftedDigitIsTheDigitKey", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
                                         KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, 13},
                                         KeyCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
                                         KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, 0x70},
                                         KeyCase{"Minus", Qt::Key_Minus, Qt::NoModifier, 0xBD},
                                         KeyCase{"NoWindowsCode", Qt::Key_Eacute, Qt::NoModifier, 0}),
                         RowName);

// Alt is left out of the input to show that an absent modifier is not reported.
TEST(ShiftStates, TakeShiftCtrlAndAlt) {
    const TShiftState shift = ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(shift.Contains(TShiftFlag::ssShift));
    EXPECT_TRUE(shift.Contains(TShiftFlag::ssCtrl));
    EXPECT_FALSE(shift.Contains(TShiftFlag::ssAlt));
}

}  // namespace
