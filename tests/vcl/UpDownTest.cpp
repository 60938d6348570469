/*
 * Checks how TUpDown turns mouse presses on its two arrows into position steps and click events.
 * Each test starts with the edit box focused, the limits at -2 and 2 and an empty log, then
 * compares the position, the log or the focus. The log records the direction passed to OnClick, so
 * it also shows when no event was raised.
 */
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TGroupBox.h"
#include "platform/vcl/TUpDown.h"

#include <gtest/gtest.h>

#include <QTest>

#include <memory>
#include <string>

namespace {

// An up-down control of 17 x 30 pixels beside an edit box that has the focus; clicks are logged
// as "+" (btnNext) and "-" (btnPrev).
class UpDownArrows : public testing::Test {
protected:
    void SetUp() override {
        box = new TGroupBox(owner.get());
        box->SetBounds(0, 0, 120, 60);
        edit = new TEdit(owner.get());
        edit->SetParent(box);
        edit->SetBounds(8, 8, 80, 24);
        upDown = new TUpDown(owner.get());
        upDown->SetParent(box);
        upDown->SetBounds(90, 8, 17, 30);
        upDown->SetMin(-2);
        upDown->SetMax(2);
        upDown->OnClick = [this](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, upDown);
            log += button == btnNext ? "+" : "-";
        };
        box->Widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->Widget()));
        // The edit box takes the focus so that a test can tell whether a click on the arrows moves
        // it away.
        edit->SetFocus();
    }

    // The control is 30 pixels high, so each arrow takes 15 rows: y = 7 falls in the upper half
    // and y = 22 in the lower.
    void ClickUp() { QTest::mouseClick(upDown->Widget(), Qt::LeftButton, {}, QPoint(8, 7)); }
    void ClickDown() { QTest::mouseClick(upDown->Widget(), Qt::LeftButton, {}, QPoint(8, 22)); }

    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TGroupBox* box = nullptr;
    TEdit* edit = nullptr;
    TUpDown* upDown = nullptr;
    std::string log;
};

// From 0 two clicks reach 2 and the third does nothing. Of the five clicks down, four go from 2 to
// -2 and the last is stopped, which leaves "++----".
TEST_F(UpDownArrows, TheUpperArrowGoesUpAndTheLowerDownUntilTheLimitStopsThem) {
    ClickUp();
    ClickUp();
    ClickUp();
    EXPECT_EQ(upDown->Position(), 2);
    EXPECT_EQ(log, "++") << "an arrow that cannot move the position raises nothing";
    for (int i = 0; i < 5; ++i) {
        ClickDown();
    }
    EXPECT_EQ(upDown->Position(), -2);
    EXPECT_EQ(log, "++----");
    ClickUp();
    EXPECT_EQ(log, "++----+");
}

// The upper arrow takes 2 round to -2; since the value fell, the event carries btnPrev and the log
// shows "-".
TEST_F(UpDownArrows, WrapCarriesThePositionRoundAndReportsTheWayItWent) {
    upDown->SetWrap(true);
    upDown->SetPosition(2);
    ClickUp();
    EXPECT_EQ(upDown->Position(), -2);
    EXPECT_EQ(log, "-");
}

TEST_F(UpDownArrows, AClickLeavesTheFocusWhereItWasAndTheControlIsNoTabStop) {
    ClickUp();
    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(upDown->TabStop());
}

TEST_F(UpDownArrows, AHeldArrowRepeatsUntilReleased) {
    // With the fixture's maximum of 2 the limit would stop the repeats before the third step.
    upDown->SetMax(10000);
    QTest::mousePress(upDown->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    EXPECT_EQ(log, "+") << "the press itself steps once";
    EXPECT_TRUE(QTest::qWaitFor([this] { return log.size() >= 3; }, 5000));
    QTest::mouseRelease(upDown->Widget(), Qt::LeftButton, {}, QPoint(8, 7));
    const std::string released = log;
    // The wait gives a repeat that was still running time to show itself in the log.
    QTest::qWait(700);
    EXPECT_EQ(log, released) << "nothing repeats after the release";
}

}  // namespace
