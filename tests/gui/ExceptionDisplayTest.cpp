/*
 * Follows an exception from a failing handler to the box that shows it, and checks that the window
 * works afterwards. TThrowingForm has one handler that throws and one that counts; the fixture
 * creates and shows it, and each FailureRoad reaches the throwing handler in its own way or with
 * another exception type. A further test types into the open box to see that its keys do not reach
 * the window behind. The last one uses the real main window to show how the program's own messages
 * differ from errors.
 */
#include "listfiles/ProgramMessage.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TLabel.h"
#include "tests/gui/WindowFixture.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "ui/BaseTexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// A small window whose handler fails, to show the road of an exception out of a handler: the
// exception display, then the window working on.
class TThrowingForm : public TForm {
public:
    TLabel* LabelFail = nullptr;
    TButton* ButtonFail = nullptr;
    TButton* ButtonCount = nullptr;
    bool throwStandard = false;
    int counted = 0;

    explicit TThrowingForm(TComponent* owner) : TForm(owner, "ThrowingForm") {}

    // Throws one of two unrelated kinds, the layer's own exception or one of the standard library.
    // Neither text ends in a full stop; the display adds it.
    void Fail(TObject*) {
        if (throwStandard) {
            throw std::runtime_error("out of range");
        }
        throw EConvertError("'12a' is not a valid floating point value");
    }
    // The count shows whether a press reached the window: 1 after the click that follows an error,
    // 0 after Alt+C in the box.
    void Count(TObject*) { ++counted; }

protected:
    // Ties names to members, so that controls and handlers can be found by name. Nothing else in
    // this class sets the three pointers, and the tests use them as soon as the form is created.
    void DeclarePublished(TPublishedFields& fields, TPublishedHandlers& handlers) override {
        fields.Add("LabelFail", LabelFail);
        fields.Add("ButtonFail", ButtonFail);
        fields.Add("ButtonCount", ButtonCount);
        handlers.Add("Fail", this, &TThrowingForm::Fail);
        handlers.Add("Count", this, &TThrowingForm::Count);
    }
};

class ThrowingFixture : public testing::Test {
protected:
    void SetUp() override {
        Application->DestroyForms();
        // The error box takes its caption from this title, which the tests compare.
        Application->SetTitle("Qenz Kalvix");
        Application->CreateForm(form);
        form->Show();
        // Keys sent before the window is active could miss the focused control, so a window that
        // does not become active fails the set-up.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    }
    void TearDown() override { Application->DestroyForms(); }

    QWindow* Window() { return form->Widget()->windowHandle(); }
    // Clicks are sent to the top-level window, so the centre has to be given in its coordinates
    // and not in the control's.
    QPoint CentreOf(TControl* control) {
        return control->Widget()->mapTo(form->Widget(), control->Widget()->rect().center());
    }

    TThrowingForm* form = nullptr;
};

class ExceptionOutOfAHandler;

// The act function names the fixture, which in turn has this struct as its parameter; the
// declaration above breaks the circle.
struct FailureRoad : NamedRow {
    bool standardException;
    void (*act)(ExceptionOutOfAHandler&);
    const char* shown;
};

class ExceptionOutOfAHandler : public ThrowingFixture, public testing::WithParamInterface<FailureRoad> {
public:
    // Public, like Key and Form, because the table's lambdas are not members and the base fixture
    // keeps its helpers protected.
    void Click(TControl* control) { QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(control)); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
    }
    TThrowingForm& Form() { return *form; }
};

TEST_P(ExceptionOutOfAHandler, IsShownWithTheStopIconAndTheWindowWorksOn) {
    // Must be set before the act, since the handler reads it when it runs.
    form->throwStandard = GetParam().standardException;
    const auto seen = RunClosingMessageBoxes([this] { GetParam().act(*this); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, GetParam().shown);
    EXPECT_EQ(seen[0].caption, "Qenz Kalvix");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(seen[0].applicationModal);

    // The same window must still take input: the other button's handler has to run once.
    Click(form->ButtonCount);
    EXPECT_EQ(form->counted, 1);
    EXPECT_TRUE(form->Widget()->isVisible());
    EXPECT_FALSE(Application->Terminated());
}

// The text thrown by Fail with the full stop that the display puts after it.
constexpr char ConversionError[] = "'12a' is not a valid floating point value.";

INSTANTIATE_TEST_SUITE_P(
    Roads, ExceptionOutOfAHandler,
    testing::Values(FailureRoad{"MouseClickOnAButton", false,
                                [](ExceptionOutOfAHandler& t) { t.Click(t.Form().ButtonFail); }, ConversionError},
                    FailureRoad{"AcceleratorOfAButton", false,
                                [](ExceptionOutOfAHandler& t) { t.Key(Qt::Key_F, Qt::AltModifier); }, ConversionError},
                    FailureRoad{"EnterOnTheFocusedButton", false,
                                [](ExceptionOutOfAHandler& t) {
                                    // Return goes to whichever control has the focus, so the
                                    // button needs it first.
                                    t.Form().ButtonFail->SetFocus();
                                    t.Key(Qt::Key_Return);
                                },
                                ConversionError},
                    FailureRoad{"ClickOnALabel", false, [](ExceptionOutOfAHandler& t) { t.Click(t.Form().LabelFail); },
                                ConversionError},
                    FailureRoad{"StandardExceptionToo", true,
                                [](ExceptionOutOfAHandler& t) { t.Click(t.Form().ButtonFail); }, "out of range."}),
    RowName);

TEST_F(ThrowingFixture, KeysInTheExceptionDisplayStayInIt) {
    // The click below does not return while the box is open, so the keys have to come from a timer
    // that runs inside the box's own event loop.
    QTimer user;
    user.setInterval(10);
    bool typed = false;
    QObject::connect(&user, &QTimer::timeout, [&typed] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && !typed) {
            // Set first, because the key clicks process events and the timer may fire again during
            // them.
            typed = true;
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::AltModifier);
            QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
            // In the main window Alt+F4 ends the program; here it must leave Application running.
            QTest::keyClick(box->windowHandle(), Qt::Key_F4, Qt::AltModifier);
            box->button(QMessageBox::Ok)->click();
        }
    });
    user.start();
    QTest::mouseClick(Window(), Qt::LeftButton, {}, CentreOf(form->ButtonFail));
    EXPECT_TRUE(typed);
    EXPECT_EQ(form->counted, 0) << "Alt+C in the box does not press the window's button";
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(WindowFixture, TheProgramsOwnMessageHasItsCaptionOneOkButtonAndNoIcon) {
    // Called directly, so no input file has to fail. Unlike an exception, the message carries no
    // icon, and its caption is not the bare application title.
    const auto seen = RunClosingMessageBoxes([] { ShowProgramMessage(BaseTexts::MsgCannotOpenInput); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QString::fromUtf8("Nelze otevřít vstupní soubor."));
    EXPECT_EQ(seen[0].caption, QString::fromUtf8("Zpráva - Kalvix"));
    EXPECT_EQ(seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen[0].buttons, QMessageBox::Ok);
    EXPECT_TRUE(seen[0].applicationModal);
    EXPECT_TRUE(WidgetOf(&Form())->isVisible());
}

}  // namespace
