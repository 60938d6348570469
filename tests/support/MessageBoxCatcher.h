#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// What a message box showed.
struct ShownBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal;  // while it is up, no window of the application takes input
};

// While it lives, reads every message box that comes up and presses its OK button. A timer does it, as
// the box runs its own modal loop inside the code under test.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    const std::vector<ShownBox>& Shown() const { return shown; }

private:
    void CloseActiveBox();

    QTimer timer;
    std::vector<ShownBox> shown;
};

// Runs action, closing every message box it opens as a user pressing OK would; returns what they showed.
std::vector<ShownBox> RunClosingMessageBoxes(const std::function<void()>& action);

// Exactly one box was shown, and it is one of the program's own messages: this text (UTF-8), the caption
// "Zpráva - Kalvix", one OK button, no icon.
inline void ExpectOneProgramMessage(const std::vector<ShownBox>& shown, const char* utf8Text) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString::fromUtf8(utf8Text));
    EXPECT_EQ(shown[0].caption, QString::fromUtf8("Zpráva - Kalvix"));
    EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown[0].buttons, QMessageBox::Ok);
}
