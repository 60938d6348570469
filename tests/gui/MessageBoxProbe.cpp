/*
 * Runs an action and closes the message boxes it opens. A modal box keeps action() from returning
 * but runs its own event loop, where the timer fires every 10 ms, records the box and clicks OK,
 * or rejects a box without that button.
 */
#include "tests/gui/MessageBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

std::vector<SeenMessageBox> RunClosingMessageBoxes(const std::function<void()>& action) {
    std::vector<SeenMessageBox> seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen.push_back({box->text(), box->windowTitle(), box->icon(), static_cast<int>(box->buttons().size()),
                        box->windowModality() == Qt::ApplicationModal});
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            box->reject();
        }
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}
