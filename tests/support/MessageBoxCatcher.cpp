/*
 * Polls for a visible modal message box every 5 ms, records it and dismisses it, so that code
 * blocked in the box's modal loop can go on.
 */
#include "tests/support/MessageBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxCatcher::MessageBoxCatcher() {
    timer.callOnTimeout([this] { CloseActiveBox(); });
    timer.start(5);
}

MessageBoxCatcher::~MessageBoxCatcher() { timer.stop(); }

void MessageBoxCatcher::CloseActiveBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The cast also gives null for other kinds of modal widget, which stay open.
    if (box == nullptr || !box->isVisible())
        return;
    shown.push_back({box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                     box->windowModality() == Qt::ApplicationModal});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

std::vector<ShownBox> RunClosingMessageBoxes(const std::function<void()>& action) {
    MessageBoxCatcher catcher;
    action();
    return catcher.Shown();
}
