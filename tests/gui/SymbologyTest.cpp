/*
 * Switches between EAN-13, EAN-8 and Code 39 by mouse and keyboard and checks what follows in the
 * code field, the result, the output list and the focus. Input goes through the event helpers of
 * WindowInput, and the outcome is read back through the small accessors of Symbology. Each case
 * starts with EAN-13 checked and the code 0. A click on the button that is already checked changes
 * nothing, so a case that wants to see EAN-13 being selected has to select another symbology
 * first.
 */
#include "tests/gui/WindowInput.h"

#include "tests/support/NamedRow.h"
#include "ui/BaseTexts.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace {

class Symbology : public WindowInput {
protected:
    TEdit* Code() { return Form().EditCode; }
    AnsiString Result() { return Form().EditCodeX->Text(); }
    QString SelectedCode() { return static_cast<QLineEdit*>(Code()->Widget())->selectedText(); }
    // Copies the output list line by line, so that a failed comparison prints all the results at
    // once.
    std::vector<std::string> Results() {
        std::vector<std::string> lines;
        for (int i = 0; i < Form().MemoVystup->Lines()->Count(); ++i) {
            lines.push_back(Form().MemoVystup->Lines()->Strings(i));
        }
        return lines;
    }
    // Ends each line with Return, the last one too. The empty line this leaves in the input adds
    // no result: three typed lines give three results.
    void TypeInputLines(const std::vector<const char*>& lines) {
        for (const char* line : lines) {
            Type(Form().MemoVstup, line);
            Key(Form().MemoVstup, Qt::Key_Return);
        }
    }
};

using Lines = std::vector<std::string>;

// One radio button and what selecting it shows for "0".
struct Choice : NamedRow {
    // A pointer to member, because the table is built without a form; Radio() applies it to the
    // window of the running case.
    TRadioButton* TFormBase::*radio;
    TSymbology symbology;
    // The digits or characters that can be typed, without the check character: 12 for EAN-13,
    // although its result has 13 digits.
    int maxLength;
    const char* resultOfZero;
};

class Selecting : public Symbology, public testing::WithParamInterface<Choice> {
protected:
    TRadioButton* Radio() { return Form().*GetParam().radio; }
};

TEST_P(Selecting, ResetsTheCodeToZeroWithTheSymbologysLengthAndFocusesItSelected) {
    // EAN-13 is checked from the start, so without this detour the click below would select
    // nothing and 123456 would stay.
    if (GetParam().symbology == syEAN13) {
        Click(Form().RadioButtonCode39);
    }
    Code()->SetText("123456");
    Click(Radio());
    EXPECT_TRUE(Radio()->Checked());
    EXPECT_EQ(Form().SelectedSymbology(), GetParam().symbology);
    EXPECT_EQ(Code()->Text(), "0");
    EXPECT_EQ(Code()->MaxLength(), GetParam().maxLength);
    EXPECT_EQ(Result(), GetParam().resultOfZero);
    EXPECT_EQ(CodeValid, 1);
    EXPECT_TRUE(Code()->Focused());
    EXPECT_EQ(SelectedCode(), "0");
}

TEST_P(Selecting, LimitsTypingToTheSymbologysLengthAndTheFirstKeyReplacesTheZero) {
    // Selects some other symbology first, so that the click on the row's own button is a real
    // change and selects the zero.
    Click(GetParam().symbology == syEAN8 ? Form().RadioButtonCode39 : Form().RadioButtonEAN8);
    Click(Radio());
    Type(Code(), "1234567890123456789");
    // Of the 19 keys EAN-8 keeps 1234567, EAN-13 keeps 123456789012 and Code 39 the first 15. A
    // zero that was not replaced would stand in front and push out the last digit.
    EXPECT_EQ(Code()->Text(), std::string("1234567890123456789").substr(0, static_cast<size_t>(GetParam().maxLength)));
}

// With the code already at 0 the reset does not run the field's OnChange, so the new result cannot
// come from there; selecting has to show it by itself.
TEST_P(Selecting, ShowsTheResultOfZeroAlsoWhenTheCodeWasZeroAlready) {
    Click(Form().RadioButtonEAN8);
    Code()->SetText("0");
    // A reference to the running counter; a copy would stay at 0 whatever happened. Counting must
    // begin after SetText, whose own change is not meant here.
    const int& changes = CountChanges(Code());
    Click(Radio());
    EXPECT_EQ(Result(), GetParam().resultOfZero);
    EXPECT_EQ(changes, 0) << "the code field did not change";
}

// The EAN results are filled with zeros to full length, while Code 39 only appends its check
// character to the code, so 0 becomes 00.
INSTANTIATE_TEST_SUITE_P(Buttons, Selecting,
                         testing::Values(Choice{"EAN13", &TFormBase::RadioButtonEAN13, syEAN13, 12, "0000000000000"},
                                         Choice{"EAN8", &TFormBase::RadioButtonEAN8, syEAN8, 7, "00000000"},
                                         Choice{"Code39", &TFormBase::RadioButtonCode39, syCode39, 15, "00"}),
                         RowName);

TEST_F(Symbology, SelectingEan8AfterAFullEan13Code) {
    Code()->SetText("123456789012");
    // Weights 1 and 3 alternate from the left: 26 + 3 * 22 = 92, and 8 is missing to the next ten.
    EXPECT_EQ(Result(), "1234567890128");
    Click(Form().RadioButtonEAN8);
    EXPECT_EQ(Code()->Text(), "0");
    EXPECT_EQ(Result(), "00000000");
    Type(Code(), "123456789");
    EXPECT_EQ(Code()->Text(), "1234567") << "the eighth and ninth keys are refused";
    EXPECT_EQ(Result(), "12345670");
}

TEST_F(Symbology, SelectingAfterAnEmptyCodeEnablesTheExportAgain) {
    Code()->SetText("");
    EXPECT_FALSE(Form().ButtonExport->Enabled());
    Click(Form().RadioButtonCode39);
    EXPECT_EQ(Code()->Text(), "0");
    EXPECT_EQ(Result(), "00");
    EXPECT_TRUE(Form().ButtonExport->Enabled());
}

TEST_F(Symbology, ClickingTheCheckedButtonChangesNothing) {
    Type(Code(), "123");
    Click(Form().RadioButtonEAN13);
    EXPECT_EQ(Code()->Text(), "123");
    // The code is filled up on the left, and the last digit before the check digit has weight 3: 3
    // * 3 + 2 + 1 * 3 = 14, so the check digit is 6.
    EXPECT_EQ(Result(), "0000000001236");
    EXPECT_EQ(Code()->MaxLength(), 12);
}

// The maximum length holds back typed keys but not a text that the program writes. One step up
// from 9999999 gives eight digits, one too many for EAN-8, and the result becomes a question mark.
TEST_F(Symbology, TheStepperWritesPastTheNewLimit) {
    Click(Form().RadioButtonEAN8);
    Code()->SetText("9999999");
    QTest::mouseClick(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_EQ(Code()->Text(), "10000000");
    EXPECT_EQ(Result(), "?");
}

TEST_F(Symbology, TheOutputListFollowsEverySwitch) {
    TypeInputLines({"123", "ABC-12", "1234567"});
    EXPECT_EQ(Results(), (Lines{"0000000001236", "?", "0000012345670"}));
    Click(Form().RadioButtonEAN8);
    EXPECT_EQ(Results(), (Lines{"00001236", "?", "12345670"}));
    Click(Form().RadioButtonCode39);
    // Code 39 takes letters and signs and adds up their values modulo 43. ABC-12 gives 10 + 11 +
    // 12 + 36 + 1 + 2 = 72, the remainder 29 stands for T; 1234567 gives 28, which is S.
    EXPECT_EQ(Results(), (Lines{"1236", "ABC-12T", "1234567S"}));
    Click(Form().RadioButtonEAN13);
    EXPECT_EQ(Results(), (Lines{"0000000001236", "?", "0000012345670"}));
}

TEST_F(Symbology, AnEmptyInputListStaysEmpty) {
    Click(Form().RadioButtonCode39);
    EXPECT_EQ(Form().MemoVystup->Text(), "");
}

TEST_F(Symbology, OnlyTheCheckedButtonIsATabStop) {
    EXPECT_TRUE(Form().RadioButtonEAN13->TabStop());
    Click(Form().RadioButtonCode39);
    EXPECT_FALSE(Form().RadioButtonEAN13->TabStop());
    EXPECT_FALSE(Form().RadioButtonEAN8->TabStop());
    EXPECT_TRUE(Form().RadioButtonCode39->TabStop());
    EXPECT_FALSE(Form().RadioButtonEAN13->Checked());
}

TEST_F(Symbology, DownOrRightOnTheCheckedEan13SelectsEan8AndTheFocusGoesToTheCode) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right}) {
        Click(Form().RadioButtonEAN13);
        // Selecting a symbology moves the focus to the code field, so the button needs it back
        // before it can receive the arrow key.
        Form().RadioButtonEAN13->SetFocus();
        Key(Form().RadioButtonEAN13, key);
        EXPECT_TRUE(Form().RadioButtonEAN8->Checked());
        EXPECT_EQ(Result(), "00000000");
        EXPECT_TRUE(Code()->Focused());
    }
}

TEST_F(Symbology, UpOrLeftOnTheCheckedEan8SelectsEan13) {
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left}) {
        Click(Form().RadioButtonEAN8);
        Form().RadioButtonEAN8->SetFocus();
        Key(Form().RadioButtonEAN8, key);
        EXPECT_TRUE(Form().RadioButtonEAN13->Checked());
        EXPECT_EQ(Result(), "0000000000000");
        EXPECT_TRUE(Code()->Focused());
    }
}

// An arrow key goes to the neighbour in tab order, whatever kind of control that is: from EAN-8
// (4) to the count (5), from Code 39 (8) to the conversion button (7). Reaching a control that is
// no radio button only moves the focus and leaves the selection alone.
TEST_F(Symbology, ArrowKeysFollowTheGroupBoxsTabOrderPastTheOtherControls) {
    Click(Form().RadioButtonEAN8);
    Form().RadioButtonEAN8->SetFocus();
    Key(Form().RadioButtonEAN8, Qt::Key_Down);
    EXPECT_TRUE(Form().EditPocet->Focused()) << "the export count follows EAN-8 in tab order";
    Click(Form().RadioButtonCode39);
    Form().RadioButtonCode39->SetFocus();
    Key(Form().RadioButtonCode39, Qt::Key_Up);
    EXPECT_TRUE(Form().ButtonImpExp->Focused()) << "the file conversion button comes before Code 39";
    EXPECT_TRUE(Form().RadioButtonCode39->Checked());
}

TEST_F(Symbology, DownOrRightOnTheFileConversionButtonSelectsCode39) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right}) {
        // Takes the selection away from Code 39 again, so that the second key also has something
        // to change.
        Click(Form().RadioButtonEAN13);
        Form().ButtonImpExp->SetFocus();
        Key(Form().ButtonImpExp, key);
        EXPECT_TRUE(Form().RadioButtonCode39->Checked());
        EXPECT_EQ(Result(), "00");
        EXPECT_TRUE(Code()->Focused());
    }
}

// Focus alone must not count as a selection, or tabbing onto the button would reset the code to 0.
TEST_F(Symbology, TheFocusOnTheCheckedButtonRaisesNothing) {
    Type(Code(), "123");
    Form().RadioButtonEAN13->SetFocus();
    EXPECT_TRUE(Form().RadioButtonEAN13->Focused());
    EXPECT_EQ(Code()->Text(), "123");
}

TEST_F(Symbology, TheKeyboardEntryOfAnAcceleratorSelectsLikeAClick) {
    Type(Code(), "123");
    Form().RadioButtonEAN8->CheckByKeyboard();
    EXPECT_TRUE(Form().RadioButtonEAN8->Checked());
    EXPECT_EQ(Result(), "00000000");
    EXPECT_TRUE(Code()->Focused());
    EXPECT_EQ(SelectedCode(), "0");
}

}  // namespace
