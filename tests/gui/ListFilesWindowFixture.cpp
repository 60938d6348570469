/*
 * Runs the window in a temporary current directory, so the relative names given to WriteFile and
 * ReadFile land there. SetUp enters the directory before the window starts, and TearDown ends the
 * window before it leaves and deletes the directory.
 */
#include "tests/gui/ListFilesWindowFixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

void ListFilesWindowFixture::SetUp() {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kalvix-window-XXXXXX").string();
    // mkdtemp writes the unique letters into pattern itself, which then holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
    WindowFixture::SetUp();
}

void ListFilesWindowFixture::TearDown() {
    WindowFixture::TearDown();
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    // Gives the owner's rights back first, since remove_all cannot empty a directory that a test
    // made read-only.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(dir_, ignored);
}

void ListFilesWindowFixture::WriteFile(const char* name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string ListFilesWindowFixture::ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ListFilesWindowFixture::TypeInto(TControl* field, const char* text) {
    QWidget* widget = WidgetOf(field);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (*text == '\0') {
        QTest::keyClick(widget, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(widget, text);
    }
}

std::vector<ShownBox> ListFilesWindowFixture::Click(TControl* button) {
    return RunClosingMessageBoxes([button] { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); });
}
