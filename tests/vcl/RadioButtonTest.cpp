/*
 * Checks how radio buttons in one parent share a single checked state, the tab stop and the
 * arrow-key order, and when a click is raised. Cases act by mouse, keyboard or program call, then
 * compare three short strings: the checked names, the names with a tab stop and the log of clicks.
 * A string such as "bc" from Checks would reveal two buttons checked at once.
 */
#include "platform/vcl/TButton.h"
#include "platform/vcl/TGroupBox.h"
#include "platform/vcl/TRadioButton.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

namespace {

// Three radio buttons and a push button in a shown group box, in tab order a, b, button, c;
// each radio records its clicks into the shared log.
class RadioGroup : public testing::Test {
protected:
    void SetUp() override {
        box = new TGroupBox(owner.get());
        box->SetBounds(0, 0, 200, 120);
        // The number only sets the vertical position; c takes 3 because the push button lies in
        // the row between. The tab order follows the order in which the controls are added, so
        // moving these lines changes the arrow-key case.
        a = AddRadio("a", 0);
        b = AddRadio("b", 1);
        button = new TButton(owner.get());
        button->SetParent(box);
        button->SetBounds(8, 60, 80, 20);
        c = AddRadio("c", 3);
        // Checked before the handlers are attached, so every case starts with a checked and an
        // empty log.
        a->SetChecked(true);
        // The handler casts its sender to a radio button, so it must not be given to the push
        // button.
        a->OnClick = b->OnClick =
            c->OnClick = [this](TObject* sender) { log += static_cast<TRadioButton*>(sender)->Name(); };
        box->Widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->Widget()));
    }

    TRadioButton* AddRadio(const char* name, int order) {
        auto* radio = new TRadioButton(owner.get());
        radio->SetName(name);
        radio->SetParent(box);
        radio->SetBounds(8, 8 + 20 * order, 80, 17);
        return radio;
    }

    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }
    static void Key(TControl* control, Qt::Key key) { QTest::keyClick(control->Widget(), key); }

    std::string Checks() const {
        return std::string(a->Checked() ? "a" : "") + (b->Checked() ? "b" : "") + (c->Checked() ? "c" : "");
    }
    std::string TabStops() const {
        return std::string(a->TabStop() ? "a" : "") + (b->TabStop() ? "b" : "") + (c->TabStop() ? "c" : "");
    }

    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TGroupBox* box = nullptr;
    TRadioButton* a = nullptr;
    TRadioButton* b = nullptr;
    TRadioButton* c = nullptr;
    TButton* button = nullptr;
    std::string log;
};

TEST_F(RadioGroup, CheckingOneUnchecksItsSiblingsAndMovesTheTabStop) {
    b->SetChecked(true);
    EXPECT_EQ(Checks(), "b");
    EXPECT_EQ(TabStops(), "b");
    EXPECT_EQ(log, "b");
    b->SetChecked(true);
    EXPECT_EQ(log, "b") << "checking the checked one raises nothing";
    b->SetChecked(false);
    EXPECT_EQ(Checks(), "");
    EXPECT_EQ(log, "b") << "unchecking raises nothing";
}

TEST_F(RadioGroup, AMouseClickChecksAnUncheckedButtonOnceAndTheCheckedOneNever) {
    Click(c);
    EXPECT_EQ(Checks(), "c");
    EXPECT_EQ(log, "c");
    Click(c);
    EXPECT_EQ(Checks(), "c") << "a click never unchecks a radio button";
    EXPECT_EQ(log, "c");
}

TEST_F(RadioGroup, AMousePressTakesTheFocusButOnlyTheReleaseOverTheButtonChecks) {
    QTest::mousePress(b->Widget(), Qt::LeftButton);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(Checks(), "a") << "the focus by a mouse press checks nothing";
    // The point lies outside the button, so the release does not complete a click.
    QTest::mouseRelease(b->Widget(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(Checks(), "a");
    EXPECT_EQ(log, "");
}

TEST_F(RadioGroup, ArrowKeysMoveThroughTheParentsTabOrderAndCheckTheRadioButtonReached) {
    a->SetFocus();
    Key(a, Qt::Key_Down);
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(Checks(), "b");
    Key(b, Qt::Key_Right);
    EXPECT_TRUE(button->Focused()) << "a push button between them is reached too";
    EXPECT_EQ(Checks(), "b");
    // Focus given by the program also checks the radio button it reaches, unlike focus from a
    // mouse press.
    button->SetFocus();
    c->SetFocus();
    EXPECT_EQ(Checks(), "c");
    Key(c, Qt::Key_Down);
    EXPECT_TRUE(a->Focused()) << "the order wraps round";
    Key(a, Qt::Key_Up);
    EXPECT_TRUE(c->Focused());
    Key(c, Qt::Key_Left);
    EXPECT_TRUE(button->Focused());
    // Down reached b, SetFocus c, Down wrapped to a and Up wrapped back to c. The two moves onto
    // the push button log nothing.
    EXPECT_EQ(log, "bcac");
}

TEST_F(RadioGroup, CheckByKeyboardFocusesAndChecksAndClicksOnlyOnAChange) {
    c->CheckByKeyboard();
    EXPECT_TRUE(c->Focused());
    EXPECT_EQ(Checks(), "c");
    // The button is already focused and checked, so the log keeps its single "c".
    c->CheckByKeyboard();
    EXPECT_EQ(log, "c");
}

TEST_F(RadioGroup, SpaceChecksTheFocusedButton) {
    // Press and release outside leave b focused but unchecked, which is the state Space needs to
    // show its effect.
    QTest::mousePress(b->Widget(), Qt::LeftButton);
    QTest::mouseRelease(b->Widget(), Qt::LeftButton, {}, QPoint(-20, -20));
    Key(b, Qt::Key_Space);
    EXPECT_EQ(Checks(), "b");
    EXPECT_EQ(log, "b");
}

}  // namespace
