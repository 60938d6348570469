/*
 * Ends the program by the roads a user has: the button, two Alt keys and the close box. The road's
 * function acts on the fixture, and the test then looks at the message boxes seen, the termination
 * flag of the global Application, the window and the directory. A second test presses the same
 * keys without Alt and expects the program to run on.
 */
#include "platform/vcl/TApplication.h"
#include "tests/gui/WindowFixture.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <filesystem>

namespace {

// CloseRoad's function takes the fixture, and the fixture takes CloseRoad as its parameter, so one
// name has to be declared first.
class CloseFixture;

struct CloseRoad : NamedRow {
    // A plain function pointer: the lambdas in the table cannot capture and reach the window
    // through this reference alone, hence the public using declarations.
    void (*close)(CloseFixture&);
};

// The window in a temporary current directory, to see that ending writes nothing.
class CloseFixture : public WindowFixture, public testing::WithParamInterface<CloseRoad> {
public:
    using WindowFixture::Form;
    using WindowFixture::InWindow;
    using WindowFixture::PressKey;
    using WindowFixture::Window;
    bool DirectoryIsEmpty() const { return std::filesystem::is_empty(directory_.Path()); }

private:
    TemporaryCurrentDirectory directory_;
};

TEST_P(CloseFixture, EndsTheProgramWithoutAQuestion) {
    const auto seen = RunClosingMessageBoxes([this] { GetParam().close(*this); });
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(WidgetOf(&Form())->isVisible());
    EXPECT_TRUE(DirectoryIsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CloseFixture,
    testing::Values(CloseRoad{"ClickOnKonec",
                              [](CloseFixture& t) {
                                  const QPoint centre = t.InWindow(t.Form().ButtonKonec, QPoint(37, 10));
                                  QTest::mouseClick(t.Window(), Qt::LeftButton, {}, centre);
                              }},
                    CloseRoad{"AltK", [](CloseFixture& t) { t.PressKey(Qt::Key_K, Qt::AltModifier); }},
                    CloseRoad{"AltF4", [](CloseFixture& t) { t.PressKey(Qt::Key_F4, Qt::AltModifier); }},
                    // What the window system does when the close box is clicked.
                    CloseRoad{"CloseBox", [](CloseFixture& t) { t.Window()->close(); }}),
    RowName);

TEST_F(WindowFixture, KeysWithoutTheirModifierEndNothing) {
    EXPECT_FALSE(Application->Terminated());
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_K);
    EXPECT_FALSE(Application->Terminated()) << "F4 alone and K in the code field end nothing";
    EXPECT_TRUE(WidgetOf(&Form())->isVisible());
}

}  // namespace
