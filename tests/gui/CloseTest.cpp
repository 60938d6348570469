/*
 * Runs the ways of ending the program as rows of one parameterised test. A row's function acts on
 * the window while message boxes are collected; afterwards the test expects no box, a terminated
 * application, a hidden window and an empty current directory. A second test sends the same keys
 * without Alt and expects the window to stay.
 */
#include "platform/vcl/TApplication.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/gui/WindowFixture.h"

#include <filesystem>
#include <system_error>

namespace {

class CloseFixture;

// The forward declaration above suffices for a reference parameter, and the rows' captureless
// lambdas convert to this plain function pointer.
struct CloseRoad {
    const char* name;
    void (*close)(CloseFixture&);
};

void PrintTo(const CloseRoad& row, std::ostream* out) { *out << row.name; }

// The window in a temporary current directory, to see that ending writes nothing.
class CloseFixture : public WindowFixture, public testing::WithParamInterface<CloseRoad> {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        // mkdtemp writes the real name over the six X characters, so the pattern must be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "kalvix-close-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        // The directory changes before the window is built, so a file written by relative name
        // from then on would be seen.
        std::filesystem::current_path(directory_);
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        // The process leaves the directory before it is removed; the error code overload keeps a
        // failed removal from throwing.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

public:
    using WindowFixture::Form;
    using WindowFixture::InWindow;
    using WindowFixture::PressKey;
    using WindowFixture::Window;
    bool DirectoryIsEmpty() const { return std::filesystem::is_empty(directory_); }

private:
    std::filesystem::path previous_;
    std::filesystem::path directory_;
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
    testing::Values(
        CloseRoad{"ClickOnKonec",
                  [](CloseFixture& t) {
                      const QPoint centre = t.InWindow(t.Form().ButtonKonec, QPoint(37, 10));
                      QTest::mouseClick(t.Window(), Qt::LeftButton, {}, centre);
                  }},
        CloseRoad{"AltK", [](CloseFixture& t) { t.PressKey(Qt::Key_K, Qt::AltModifier); }},
        CloseRoad{"AltF4", [](CloseFixture& t) { t.PressKey(Qt::Key_F4, Qt::AltModifier); }},
        // What the window system does when the close box is clicked.
        CloseRoad{"CloseBox", [](CloseFixture& t) { t.Window()->close(); }}),
    [](const testing::TestParamInfo<CloseRoad>& info) { return std::string(info.param.name); });

TEST_F(WindowFixture, KeysWithoutTheirModifierEndNothing) {
    EXPECT_FALSE(Application->Terminated());
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_K);
    EXPECT_FALSE(Application->Terminated()) << "F4 alone and K in the code field end nothing";
    EXPECT_TRUE(WidgetOf(&Form())->isVisible());
}

}  // namespace
