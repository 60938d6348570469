/*
 * Runs the program's WinMain on prepared form resources, damaged, absent or intact. The fixture
 * registers the row's resource file before the run and removes it afterwards. With damage, one
 * error box must appear, WinMain must still return 0 and no window may remain. With the intact
 * form a timer plays the user and closes the window, as WinMain returns only when the program
 * ends. Application and FormBase outlive a test, so both are reset before and after it.
 */
#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/WinMain.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "ui/Base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QResource>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

struct StartCase : NamedRow {
    const char* variant;   // the form resource registered for the run; null for none at all
    const char* shown;     // the start of what the exception display shows
    const char* shownEnd;  // how it ends: the full stop is there only after a letter or digit
};

class StartFromResource : public testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        // WinMain builds the main form itself, so a form left by an earlier test has to go first,
        // and FormBase must not keep pointing to it.
        Application->DestroyForms();
        FormBase = nullptr;
        if (GetParam().variant != nullptr) {
            rcc_ = QString(FORM_VARIANTS_DIR "/") + GetParam().variant + ".rcc";
            ASSERT_TRUE(QResource::registerResource(rcc_));
        }
    }
    void TearDown() override {
        if (!rcc_.isEmpty()) {
            // Registration holds for the whole process. Left in place, this resource would be
            // found by the next row, even by the one that expects none.
            QResource::unregisterResource(rcc_);
        }
        Application->DestroyForms();
        FormBase = nullptr;
    }

    // Runs WinMain as the layer's main() does; returns its result.
    static int RunWinMain() {
        // WinMain takes a pointer to writable characters, which a string literal cannot supply.
        char noCommandLine[] = "";
        return WinMain(nullptr, nullptr, noCommandLine, SW_SHOW);
    }

    QString rcc_;
};

TEST_P(StartFromResource, ADamagedResourceIsShownByTheExceptionDisplayAndWinMainReturnsZero) {
    // Starts at a value other than the expected 0, so that the 0 must come from WinMain.
    int result = -1;
    const auto seen = RunClosingMessageBoxes([&result] { result = RunWinMain(); });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(seen.size(), 1u);
    // Start and end are compared separately because some messages have a line number in between.
    EXPECT_TRUE(seen[0].text.startsWith(GetParam().shown)) << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].text.endsWith(GetParam().shownEnd)) << seen[0].text.toStdString();
    EXPECT_EQ(seen[0].caption, "Qenz Kalvix");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(FormBase, nullptr) << "the reference is reset when the window cannot be built";
    EXPECT_EQ(Application->MainForm(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StartFromResource,
    testing::Values(StartCase{"UnknownClass", "UnknownClass", "Class TKnopf not found.", "found."},
                    StartCase{"UnknownProperty", "UnknownProperty",
                              "Error reading ButtonKonec.Kaption: property or value not known (line ", ")"},
                    StartCase{"UnknownHandler", "UnknownHandler",
                              "Error reading ButtonKonec.OnClick: handler ButtonKonecKlick not found.", "found."},
                    StartCase{"BrokenText", "BrokenText", "Form resource, line ", ": expected ':'"},
                    StartCase{"NoResourceAtAll", nullptr, "Resource Base not found.", "found."}),
    RowName);

// A type of its own, so that the test below runs with the intact form and not with the damaged
// rows.
class StartIntact : public StartFromResource {};

TEST_P(StartIntact, RunsTheWindowUntilItIsClosedAndReturnsZero) {
    // Once the window is up, Alt+K ends it, as a user would.
    QTimer user;
    user.setInterval(10);
    bool shown = false;
    QObject::connect(&user, &QTimer::timeout, [&shown] {
        if (FormBase != nullptr && FormBase->Widget()->isActiveWindow() && !shown) {
            // Set before the key is sent, because sending it can process events and let the timer
            // fire again.
            shown = true;
            EXPECT_EQ(FormBase->EditCodeX->Text(), "0000000000000");
            QTest::keyClick(FormBase->Widget()->windowHandle(), Qt::Key_K, Qt::AltModifier);
        }
    });
    user.start();
    int result = -1;
    const auto seen = RunClosingMessageBoxes([&result] { result = RunWinMain(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->Title(), "Qenz Kalvix");
}

INSTANTIATE_TEST_SUITE_P(Form, StartIntact, testing::Values(StartCase{"Intact", "Intact", "", ""}), RowName);

}  // namespace
