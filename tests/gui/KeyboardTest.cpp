/*
 * Sends key presses to the main window and checks which control reacts: accelerators with and
 * without Alt, Enter and Space, and the Tab order. The fixture replaces the click handlers of the
 * three buttons, so a press only adds the button's name to a list that the tests compare in order.
 * Radio buttons keep their real behaviour and are read back through their checked state. The list
 * grows through a whole test, so later expectations include the earlier presses.
 */
#include "tests/gui/WindowFixture.h"
#include "tests/support/NamedRow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The main window with its three buttons' clicks recorded instead of handled, so that a key that
// presses one shows which, and the end button does not end the case.
class KeyboardFixture : public WindowFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the loop below already reaches into the form.
        WindowFixture::SetUp();
        for (TButton* button : {Form().ButtonKonec, Form().ButtonExport, Form().ButtonImpExp}) {
            // The button is captured by value, since the loop variable is gone by the time a key
            // raises the click.
            button->OnClick = [this, button](TObject* sender) {
                EXPECT_EQ(sender, button);
                pressed.push_back(button->Name());
            };
        }
    }

    TRadioButton* Radio(const char* name) { return dynamic_cast<TRadioButton*>(Form().FindComponent(name)); }

    // Gives an empty name when none of the three is checked, so a comparison fails with a readable
    // value.
    AnsiString CheckedRadio() {
        for (TRadioButton* radio : {Form().RadioButtonEAN13, Form().RadioButtonEAN8, Form().RadioButtonCode39}) {
            if (radio->Checked()) {
                return radio->Name();
            }
        }
        return "";
    }

    std::vector<AnsiString> pressed;
};

struct AcceleratorCase : NamedRow {
    const char* checkedBefore;  // the radio button checked before the key
    Qt::Key key;
    const char* checkedAfter;
    std::vector<AnsiString> pressed;
};

class AltAccelerators : public KeyboardFixture, public testing::WithParamInterface<AcceleratorCase> {};

// Focus starts in an edit box, the place where a letter would be typed if Alt did not turn it into
// an accelerator. The initial text 0 must therefore survive.
TEST_P(AltAccelerators, ReachTheFirstControlWhoseCaptionMarksTheLetter) {
    const AcceleratorCase& row = GetParam();
    Radio(row.checkedBefore)->SetChecked(true);
    Form().EditCode->SetFocus();
    PressKey(row.key, Qt::AltModifier);
    EXPECT_EQ(CheckedRadio(), row.checkedAfter);
    EXPECT_EQ(pressed, row.pressed);
    EXPECT_EQ(Form().EditCode->Text(), "0") << "the letter is not typed";
}

// E is marked in the captions of both RadioButtonEAN13 and ButtonExport, and the radio button
// comes first. Its row starts from RadioButtonEAN8, so that the selection is a visible change.
// Rows for buttons expect the checked radio button to stay as it was.
INSTANTIATE_TEST_SUITE_P(
    Rows, AltAccelerators,
    testing::Values(
        AcceleratorCase{"AltESelectsEAN13AndNeverExports", "RadioButtonEAN8", Qt::Key_E, "RadioButtonEAN13", {}},
        AcceleratorCase{"AltASelectsEAN8", "RadioButtonEAN13", Qt::Key_A, "RadioButtonEAN8", {}},
        AcceleratorCase{"AltCSelectsCode39", "RadioButtonEAN13", Qt::Key_C, "RadioButtonCode39", {}},
        AcceleratorCase{
            "AltIPressesTheConversion", "RadioButtonEAN13", Qt::Key_I, "RadioButtonEAN13", {"ButtonImpExp"}},
        AcceleratorCase{"AltKPressesTheEndButton", "RadioButtonEAN8", Qt::Key_K, "RadioButtonEAN8", {"ButtonKonec"}},
        AcceleratorCase{"AltXReachesNothing", "RadioButtonEAN13", Qt::Key_X, "RadioButtonEAN13", {}}),
    RowName);

TEST_F(KeyboardFixture, AltEMovesTheFocusToTheRadioButtonAndRaisesItsClickOnce) {
    // Another radio button has to be checked first; otherwise Alt+E would change nothing and raise
    // no click.
    Form().RadioButtonEAN8->SetChecked(true);
    Form().ButtonImpExp->SetFocus();
    int clicks = 0;
    Form().RadioButtonEAN13->OnClick = [&clicks](TObject*) { ++clicks; };
    PressKey(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FocusedControl(), Form().RadioButtonEAN13);
    PressKey(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(clicks, 1) << "a checked radio button raises no click";
}

// Walks the letter E through its two owners. With the radio button disabled it reaches
// ButtonExport, with both disabled it reaches nothing, and with the radio button enabled but
// hidden it reaches ButtonExport again.
TEST_F(KeyboardFixture, ADisabledOrHiddenControlIsPassedOver) {
    Form().RadioButtonEAN13->SetEnabled(false);
    PressKey(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(pressed, std::vector<AnsiString>{"ButtonExport"});

    Form().ButtonExport->SetEnabled(false);
    PressKey(Qt::Key_E, Qt::AltModifier);
    // Still the one entry from the first press, because the list is not cleared between the steps.
    EXPECT_EQ(pressed, std::vector<AnsiString>{"ButtonExport"}) << "a disabled button takes no accelerator";

    Form().RadioButtonEAN13->SetEnabled(true);
    // Moves the check away from RadioButtonEAN13 while that is still visible, so that the last
    // expectation can show that the hidden button was not selected.
    Form().RadioButtonEAN8->SetChecked(true);
    Form().RadioButtonEAN13->SetVisible(false);
    Form().ButtonExport->SetEnabled(true);
    PressKey(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(pressed, (std::vector<AnsiString>{"ButtonExport", "ButtonExport"}));
    EXPECT_EQ(CheckedRadio(), "RadioButtonEAN8");
}

TEST_F(KeyboardFixture, TheLetterAloneActsOnlyWhileTheFocusIsOnAButtonOrARadioButton) {
    Form().ButtonImpExp->SetFocus();
    PressKey(Qt::Key_A);
    EXPECT_EQ(CheckedRadio(), "RadioButtonEAN8");

    Form().RadioButtonEAN8->SetFocus();
    // Shift makes no difference: a capital C works as the accelerator just as the plain letters
    // do.
    PressKey(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(CheckedRadio(), "RadioButtonCode39");

    Form().ButtonExport->SetFocus();
    PressKey(Qt::Key_K);
    EXPECT_EQ(pressed, std::vector<AnsiString>{"ButtonKonec"});

    Form().EditPocet->SetFocus();
    // Puts the caret behind the initial 1, so that the letter is appended and the text becomes 1e.
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_E);
    EXPECT_EQ(Form().EditPocet->Text(), "1e") << "an edit box takes the letter as typed";
    EXPECT_EQ(CheckedRadio(), "RadioButtonCode39");
    // The E typed into the edit box has pressed nothing; the only entry is the K from before.
    EXPECT_EQ(pressed, std::vector<AnsiString>{"ButtonKonec"});
}

TEST_F(KeyboardFixture, EnterAndSpaceClickTheFocusedButton) {
    Form().ButtonImpExp->SetFocus();
    PressKey(Qt::Key_Return);
    Form().ButtonExport->SetFocus();
    PressKey(Qt::Key_Space);
    EXPECT_EQ(pressed, (std::vector<AnsiString>{"ButtonImpExp", "ButtonExport"}));
}

struct TabCase : NamedRow {
    const char* checked;            // the radio button checked during the round
    const char* disabled;           // a control disabled during the round, or null
    bool backwards;                 // Shift+Tab
    // Its length also sets how many times Tab is pressed, so a round has to end with EditCode to
    // prove the wrap.
    std::vector<AnsiString> round;  // the controls that take the focus, from the code field on
};

class TabOrder : public KeyboardFixture, public testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, FollowsTheTabStopsDepthFirstAndWrapsRound) {
    const TabCase& row = GetParam();
    Radio(row.checked)->SetChecked(true);
    if (row.disabled != nullptr) {
        dynamic_cast<TControl*>(Form().FindComponent(row.disabled))->SetEnabled(false);
    }
    Form().EditCode->SetFocus();
    std::vector<AnsiString> round;
    // One key press for each expected name, recording where the focus lands. With eight names the
    // eighth press must come back to the starting field.
    for (size_t i = 0; i < row.round.size(); ++i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        PressKey(row.backwards ? Qt::Key_Backtab : Qt::Key_Tab, row.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        TControl* focused = FocusedControl();
        // A lost focus is recorded as a name, so the test reports the whole round instead of
        // following a null pointer.
        round.push_back(focused != nullptr ? focused->Name() : "(none)");
    }
    EXPECT_EQ(round, row.round);
    EXPECT_EQ(CheckedRadio(), row.checked) << "tabbing checks nothing";
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(WidgetOf(Form().MemoVstup))->toPlainText().isEmpty())
        << "Tab in the input box moves on and types nothing";
    EXPECT_TRUE(pressed.empty());
}

// Among the radio buttons only the checked one is a stop, and it keeps its own place:
// RadioButtonEAN13 and RadioButtonEAN8 come before EditPocet, RadioButtonCode39 after
// ButtonImpExp. A disabled control drops out, which shortens that round to seven stops.
INSTANTIATE_TEST_SUITE_P(Rows, TabOrder,
                         testing::Values(TabCase{"ForwardWithEAN13",
                                                 "RadioButtonEAN13",
                                                 nullptr,
                                                 false,
                                                 {"RadioButtonEAN13", "EditPocet", "ButtonExport", "ButtonImpExp",
                                                  "MemoVstup", "MemoVystup", "ButtonKonec", "EditCode"}},
                                         TabCase{"BackwardWithEAN13",
                                                 "RadioButtonEAN13",
                                                 nullptr,
                                                 true,
                                                 {"ButtonKonec", "MemoVystup", "MemoVstup", "ButtonImpExp",
                                                  "ButtonExport", "EditPocet", "RadioButtonEAN13", "EditCode"}},
                                         TabCase{"ForwardWithCode39",
                                                 "RadioButtonCode39",
                                                 nullptr,
                                                 false,
                                                 {"EditPocet", "ButtonExport", "ButtonImpExp", "RadioButtonCode39",
                                                  "MemoVstup", "MemoVystup", "ButtonKonec", "EditCode"}},
                                         TabCase{"ForwardPassesOverADisabledButton",
                                                 "RadioButtonEAN8",
                                                 "ButtonExport",
                                                 false,
                                                 {"RadioButtonEAN8", "EditPocet", "ButtonImpExp", "MemoVstup",
                                                  "MemoVystup", "ButtonKonec", "EditCode"}}),
                         RowName);

TEST_F(KeyboardFixture, AnEditBoxReachedByTabSelectsItsWholeText) {
    Form().EditPocet->SetText("1234");
    Form().EditCode->SetFocus();
    // Two presses are needed, because the checked radio button lies between the code field and the
    // count field.
    PressKey(Qt::Key_Tab);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(FocusedControl(), Form().EditPocet);
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(Form().EditPocet))->selectedText(), "1234");
    // With the whole text selected, one digit replaces 1234 instead of being added to it.
    PressKey(Qt::Key_7);
    EXPECT_EQ(Form().EditPocet->Text(), "7");
}

}  // namespace
