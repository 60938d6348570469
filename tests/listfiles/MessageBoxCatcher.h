#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <vector>

// What a message box showed.
struct ShownBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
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
