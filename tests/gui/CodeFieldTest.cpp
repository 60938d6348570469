/*
 * Drives the code field of the main window through typing, pasting, the arrow keys and the
 * stepper's arrows, and compares its text with the result field beside it. A text change
 * recomputes the check code, so the tests mostly write or type a text, step it and read both
 * fields. StepTable runs one table of texts through both ways of stepping, and NotANumber covers
 * the texts on which a step fails. CodeValid and the export button are watched as well, because
 * they follow a different rule from the result.
 */
#include "tests/gui/WindowInput.h"
#include "tests/support/MessageBoxCatcher.h"

#include "tests/support/NamedRow.h"
#include "ui/BaseTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <string>

namespace {

class CodeField : public WindowInput {
protected:
    TEdit* Code() { return Form().EditCode; }
    AnsiString Result() { return Form().EditCodeX->Text(); }
    // A code text written as the program writes it, with its result shown.
    void Start(const AnsiString& text) { Code()->SetText(text); }
};

// One step of the table: the code text before and after a step up and a step down.
struct StepCase : NamedRow {
    // Both results start from this text; the step down does not continue from the result of the
    // step up.
    const char* text;
    const char* up;
    const char* down;
};

enum class StepWay { ArrowClick, ArrowKey };

class StepTable : public CodeField, public testing::WithParamInterface<std::tuple<StepCase, StepWay>> {
protected:
    // The click goes to the stepper control and the key to the edit field, yet both must give the
    // same text.
    void Step(bool up) {
        if (std::get<StepWay>(GetParam()) == StepWay::ArrowClick) {
            up ? ClickUpArrow() : ClickDownArrow();
        } else {
            Key(Code(), up ? Qt::Key_Up : Qt::Key_Down);
        }
    }

    // Steps from the row's text and checks the text after it; a step that writes the text the
    // field holds changes nothing and recomputes nothing.
    void ExpectStep(bool up, const std::string& expected) {
        const StepCase& row = std::get<StepCase>(GetParam());
        Start(row.text);
        // A marker that a recomputation would overwrite. It has to be written after Start, whose
        // own text change fills the result field.
        Form().EditCodeX->SetText("before the step");
        // The reference follows the counter as it grows, so the starting value is copied before
        // the step.
        const int& changes = CountChanges(Code());
        const int before = changes;
        Step(up);
        EXPECT_EQ(Code()->Text(), expected) << (up ? "up" : "down");
        // This holds for rows such as Zero going down or PlusInf both ways, where the step ends at
        // the text it began with.
        if (expected == row.text) {
            EXPECT_EQ(changes, before) << "no change, no recomputation";
            EXPECT_EQ(Result(), "before the step");
        } else {
            EXPECT_EQ(changes, before + 1);
            // EAN-13 is the code in force here, as no test of this table chooses another one.
            EXPECT_EQ(Result(), ComputeCheckCode(expected, syEAN13));
        }
    }
};

TEST_P(StepTable, StepsTheCodeTextAsANumber) {
    const StepCase& row = std::get<StepCase>(GetParam());
    ExpectStep(true, row.up);
    ExpectStep(false, row.down);
}

// The step reads the number at the start of the text, 0 if there is none, adds or subtracts 1,
// rounds half to even and stops at 0 from below. So 2.5 goes up through 3.5 to 4 and down through
// 1.5 to 2, while 1.5 goes up through 2.5 to 2. Infinity is read from a sign with capital INF or
// from overflow. At 2e16 neighbouring doubles lie 4 apart, so adding or subtracting 1 is lost.
const StepCase StepCases[] = {
    {"Zero", "0", "1", "0"},
    {"Empty", "", "1", "0"},
    {"Letters", "abc", "1", "0"},
    {"DigitsThenLetters", "12AB", "13", "11"},
    {"LeadingBlank", " 12", "13", "11"},
    {"Plus", "+5", "6", "4"},
    {"Negative", "-5", "0", "0"},
    {"MinusThenBlank", "- 5", "1", "0"},
    {"CommaEndsTheNumber", "12,5", "13", "11"},
    {"Exponent", "1e3", "1001", "999"},
    {"CapitalExponent", "1E3", "1001", "999"},
    {"NoHexadecimal", "0x10", "1", "0"},
    {"HalfRoundsToEvenUp", "2.5", "4", "2"},
    {"HalfRoundsToEvenDown", "1.5", "2", "0"},
    {"LeadingPoint", ".5", "2", "0"},
    {"SecondPointEndsTheNumber", "1.2.3", "2", "0"},
    {"InfWithoutSign", "INF", "1", "0"},
    {"LowerCaseInf", "inf", "1", "0"},
    {"SignedLowerCaseInf", "+inf", "1", "0"},
    {"PlusInf", "+INF", "+INF", "+INF"},
    {"Overflow", "1e400", "+INF", "+INF"},
    {"MinusInf", "-INF", "0", "0"},
    {"NegativeOverflow", "-1e400", "0", "0"},
    {"BeyondExactDoubles", "2e16", "20000000000000000", "20000000000000000"},
    {"AtTheStepLimitOfDoubles", "20000000000000000", "20000000000000000", "20000000000000000"},
    {"FifteenDigits", "900719925474099", "900719925474100", "900719925474098"},
    {"TwelveNines", "999999999999", "1000000000000", "999999999998"},
};

INSTANTIATE_TEST_SUITE_P(Rows, StepTable,
                         testing::Combine(testing::ValuesIn(StepCases),
                                          testing::Values(StepWay::ArrowClick, StepWay::ArrowKey)),
                         [](const testing::TestParamInfo<std::tuple<StepCase, StepWay>>& info) {
                             // The names must differ between the two ways of stepping, so the
                             // first row gives Zero_Click and Zero_Key.
                             return std::string(std::get<StepCase>(info.param).name) +
                                    (std::get<StepWay>(info.param) == StepWay::ArrowClick ? "_Click" : "_Key");
                         });

TEST_F(CodeField, AHugeNumberIsWrittenInExponentNotationOf45Characters) {
    for (const bool up : {true, false}) {
        Start("1e40");
        up ? ClickUpArrow() : Key(Code(), Qt::Key_Down);
        const AnsiString text = Code()->Text();
        // The 45 characters are "1.", 39 decimals and "e+40": 2 + 39 + 4. A step of 1 is lost in a
        // double of this size, so both directions give the same form.
        EXPECT_EQ(text.size(), 45u) << text;
        EXPECT_EQ(text.substr(0, 2), "1.");
        EXPECT_EQ(text.substr(text.size() - 4), "e+40");
    }
}

TEST_F(CodeField, TypingShowsTheCheckCodeAndTheFirstKeyReplacesTheSelectedZero) {
    // The field starts with a selected 0, which the 5 replaces. Padded to twelve digits, the last
    // digit has weight 3: 5 * 3 = 15, so the check digit is 5.
    Type(Code(), "5");
    EXPECT_EQ(Code()->Text(), "5");
    EXPECT_EQ(Result(), "0000000000055");
    // The new digits are appended, giving 512: 5 * 3 + 1 + 2 * 3 = 22, check digit 8.
    Type(Code(), "12");
    EXPECT_EQ(Result(), "0000000005128");
}

TEST_F(CodeField, SteppingShowsTheNewCheckCodeUnderEan13) {
    Start("123456789012");
    EXPECT_EQ(Result(), "1234567890128");
    ClickUpArrow();
    EXPECT_EQ(Code()->Text(), "123456789013");
    EXPECT_EQ(Result(), "1234567890135");
    Start("1e3");
    // The letter e is no EAN digit, so the text as written has no check code. The step still reads
    // it as 1000 and writes plain digits, which have one.
    EXPECT_EQ(Result(), "?");
    Key(Code(), Qt::Key_Up);
    EXPECT_EQ(Result(), "0000000010016");
    Start("1e3");
    ClickDownArrow();
    EXPECT_EQ(Result(), "0000000009997");
}

TEST_F(CodeField, AStepMayWriteMoreThanTheMaximumLengthAndTheExportStaysPossible) {
    Start("999999999999");
    ClickUpArrow();
    // The maximum length limits typing and pasting but not a text the program writes. Thirteen
    // digits are one too many for EAN-13, hence the question mark.
    EXPECT_EQ(Code()->Text(), "1000000000000");
    EXPECT_EQ(Result(), "?");
    EXPECT_TRUE(Form().ButtonExport->Enabled());
    // CodeValid stays 1 for a text that cannot be encoded; the empty field is what sets it to 0.
    EXPECT_EQ(CodeValid, 1);
}

TEST_F(CodeField, InfinityIsAValidCode39TextAndNoEanOne) {
    Click(Form().RadioButtonCode39);
    Start("1e400");
    ClickUpArrow();
    EXPECT_EQ(Code()->Text(), "+INF");
    // The Code 39 check character is the sum of the character values modulo 43: 41 + 18 + 23 + 15
    // = 97, and 97 mod 43 = 11, which is B.
    EXPECT_EQ(Result(), "+INFB");
    Click(Form().RadioButtonEAN8);
    Start("1e400");
    ClickUpArrow();
    EXPECT_EQ(Result(), "?");
}

TEST_F(CodeField, AnEmptyFieldShowsTheInputErrorAndDisablesTheExportUntilTextReturns) {
    // End drops the selection and puts the caret behind the 0, so that Backspace deletes that
    // digit.
    Key(Code(), Qt::Key_End);
    Key(Code(), Qt::Key_Backspace);
    EXPECT_EQ(Code()->Text(), "");
    EXPECT_EQ(Result(), BaseTexts::InputErrorText);
    EXPECT_EQ(CodeValid, 0);
    EXPECT_FALSE(Form().ButtonExport->Enabled());
    Type(Code(), "x");
    EXPECT_EQ(Result(), "?");
    EXPECT_EQ(CodeValid, 1);
    EXPECT_TRUE(Form().ButtonExport->Enabled());
    Key(Code(), Qt::Key_Backspace);
    // The empty text counts as 0 and a step down stays at 0, but writing "0" into an empty field
    // is a change and so enables the export again.
    ClickDownArrow();
    EXPECT_EQ(Code()->Text(), "0");
    EXPECT_TRUE(Form().ButtonExport->Enabled());
}

TEST_F(CodeField, TheEmptyFieldKeepsTheExportDisabledWhateverTheCount) {
    Start("");
    Type(Form().EditPocet, "5");
    EXPECT_FALSE(Form().ButtonExport->Enabled());
}

TEST_F(CodeField, LettersOutsideTheCodesGiveAQuestionMark) {
    // Keys are given in UTF-8, while the field holds one byte per character in its code page, E8
    // for this letter. The literal is split because the hex escape would otherwise take in the
    // digit 1.
    Type(Code(), "\xC4\x8D"
                 "1");  // "č1"
    EXPECT_EQ(Code()->Text(), "\xE8"
                              "1");
    EXPECT_EQ(Result(), "?");
    Key(Code(), Qt::Key_A, Qt::ControlModifier);
    Type(Code(), "\xE2\x88\x9E");  // "∞", not in the code page
    // This question mark is a real character in the field, put in place of one the code page
    // lacks; the one in the result field means that there is no check code.
    EXPECT_EQ(Code()->Text(), "?");
    EXPECT_EQ(Result(), "?");
    Click(Form().RadioButtonCode39);
    Type(Code(), "\xC3\xA1");  // "á"
    EXPECT_EQ(Result(), "?");
}

// A paste gives the clipboard's first line, cut to what the maximum length leaves room for.
TEST_F(CodeField, PastesAreCutToTheMaximumLength) {
    const auto paste = [this](const QString& text) {
        // Selecting everything first frees the whole maximum length, since the pasted text
        // replaces the old one.
        Key(Code(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        Key(Code(), Qt::Key_V, Qt::ControlModifier);
    };
    paste(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(Code()->Text(), "123456789012");
    EXPECT_EQ(Result(), "1234567890128");
    QString block;
    for (int i = 0; i < 100000; ++i) {
        block += QStringLiteral("400638133393\r\n");
    }
    // The clipboard now holds 1.4 million characters, of which twelve may arrive.
    paste(block);
    EXPECT_EQ(Code()->Text(), "400638133393");
    EXPECT_EQ(Result(), "4006381333931");
    paste(QString(1 << 20, QChar('9')));
    EXPECT_EQ(Code()->Text(), "999999999999");
    // Control characters are kept in the field and are refused only by the check code.
    paste(QStringLiteral("\t1\x01"));
    EXPECT_EQ(Code()->Text(), "\t1\x01");
    EXPECT_EQ(Result(), "?");
    Click(Form().RadioButtonEAN8);
    // EAN-8 leaves room for seven digits, so the eighth is cut off.
    paste(QStringLiteral("87654321"));
    EXPECT_EQ(Code()->Text(), "8765432");
}

TEST_F(CodeField, TheUpArrowStopsAfter10000MoreUpClicksButTheUpKeyNever) {
    for (int i = 0; i < 10000; ++i) {
        ClickUpArrow();
    }
    EXPECT_EQ(Code()->Text(), "10000");
    // The stepper counts a position of its own, which began at 0 and has now reached its maximum,
    // so this click no longer steps the text. A click down frees one position, and one click up
    // uses it again. The key steps the text without that position and therefore goes past 10000.
    ClickUpArrow();
    EXPECT_EQ(Code()->Text(), "10000") << "the control's own position is at its maximum";
    ClickDownArrow();
    EXPECT_EQ(Code()->Text(), "9999");
    ClickUpArrow();
    EXPECT_EQ(Code()->Text(), "10000");
    ClickUpArrow();
    EXPECT_EQ(Code()->Text(), "10000");
    Key(Code(), Qt::Key_Up);
    EXPECT_EQ(Code()->Text(), "10001");
}

TEST_F(CodeField, TypingAndTheArrowKeysDoNotMoveTheStepperPosition) {
    for (int i = 0; i < 5; ++i) {
        Key(Code(), Qt::Key_Up);
    }
    EXPECT_EQ(Form().UpDownCode->Position(), 0);
}

TEST_F(CodeField, ModifiersMakeNoDifferenceAndOtherKeysDoNotStep) {
    Start("5");
    Key(Code(), Qt::Key_Up, Qt::ShiftModifier);
    Key(Code(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Code()->Text(), "7");
    Key(Code(), Qt::Key_Left);
    Key(Code(), Qt::Key_Right);
    Key(Code(), Qt::Key_PageUp);
    Key(Code(), Qt::Key_Home);
    EXPECT_EQ(Code()->Text(), "7");
}

TEST_F(CodeField, AHeldUpKeyStepsOncePerRepeatedKeyDown) {
    Start("5");
    for (int i = 0; i < 4; ++i) {
        // The first event is a fresh press and the next three carry the auto-repeat flag. All four
        // step, 5 to 9, and the release adds nothing.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(Code()->Widget(), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(Code()->Widget(), &release);
    EXPECT_EQ(Code()->Text(), "9");
}

TEST_F(CodeField, AHeldArrowStepsOnUntilReleased) {
    // The button stays down while qWaitFor runs the event loop, so the stepper's repetition can
    // bring the text to 3 within five seconds.
    QTest::mousePress(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Code()->Text() == "3"; }, 5000));
    QTest::mouseRelease(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    // The text is read anew, so the check also holds if one more step came before the release.
    EXPECT_EQ(Result(), ComputeCheckCode(Code()->Text(), syEAN13));
}

// Not-a-number stops the step with the invalid-operation error, shown by the exception display.
class NotANumber : public CodeField, public testing::WithParamInterface<const char*> {
protected:
    // Runs the given step on the row's text and expects one error box and an otherwise untouched
    // window. It can be called repeatedly in a test because it writes the text again each time.
    void ExpectErrorShown(const std::function<void()>& step) {
        Start(GetParam());
        const AnsiString result = Result();
        // Counting begins after Start, so writing the text is not counted and the failed step must
        // leave 0.
        const int& changes = CountChanges(Code());
        const std::vector<ShownBox> boxes = RunClosingMessageBoxes(step);
        // The box is read by index below, so the helper ends here if there is not exactly one; the
        // calling test goes on.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Invalid floating point operation.");
        EXPECT_EQ(boxes[0].caption, "Qenz Kalvix");
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(Code()->Text(), GetParam()) << "the field keeps its text";
        EXPECT_EQ(Result(), result);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(CodeValid, 1);
    }

    void ExpectWindowWorksOn() {
        // The digits must replace the failing text, not follow it. For 12 the sum is 1 + 2 * 3 =
        // 7, so the check digit is 3.
        Key(Code(), Qt::Key_A, Qt::ControlModifier);
        Type(Code(), "12");
        EXPECT_EQ(Result(), "0000000000123");
    }
};

TEST_P(NotANumber, AnArrowClickShowsTheErrorAndTheWindowWorksOn) {
    ExpectErrorShown([this] { ClickUpArrow(); });
    ExpectErrorShown([this] { ClickDownArrow(); });
    ExpectWindowWorksOn();
}

TEST_P(NotANumber, AnArrowKeyShowsTheErrorAndTheWindowWorksOn) {
    ExpectErrorShown([this] { Key(Code(), Qt::Key_Up); });
    ExpectErrorShown([this] { Key(Code(), Qt::Key_Down); });
    ExpectWindowWorksOn();
}

TEST_P(NotANumber, AHeldArrowShowsTheErrorOnceAndStopsRepeating) {
    ExpectErrorShown([this] {
        QTest::mousePress(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
        // The button is still held during these 800 ms, and an arrow that went on repeating would
        // bring a second box.
        QTest::qWait(800);
    });
    QTest::mouseRelease(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    ExpectWindowWorksOn();
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumber, testing::Values("+NAN", "-NAN", "+NANny"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names allow no signs, so the sign becomes a word: "+NAN" gives
                             // Plus, and "+NANny", longer than four characters, gives
                             // PlusWithTail.
                             return std::string(info.param[0] == '+' ? "Plus" : "Minus") +
                                    (std::string(info.param).size() > 4 ? "WithTail" : "");
                         });

}  // namespace
