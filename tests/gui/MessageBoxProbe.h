#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <vector>

// What a message box showed before the probe closed it with OK.
struct SeenMessageBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    int buttons;
    bool applicationModal;  // while it is up, no window of the application takes input
};

// Runs action and closes every message box it opens from a timer, as a user pressing OK would;
// returns what they showed, in order.
std::vector<SeenMessageBox> RunClosingMessageBoxes(const std::function<void()>& action);
