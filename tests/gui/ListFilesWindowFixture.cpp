/*
 * Simulates a user's typing and clicking with Qt's test events, sent straight to a control's
 * widget.
 */
#include "tests/gui/ListFilesWindowFixture.h"

void ListFilesWindowFixture::TypeInto(TControl* field, const char* text) {
    QWidget* widget = WidgetOf(field);
    widget->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    // An empty text sends no keys, so Backspace has to delete the selection.
    if (*text == '\0') {
        QTest::keyClick(widget, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(widget, text);
    }
}

std::vector<ShownBox> ListFilesWindowFixture::Click(TControl* button) {
    return RunClosingMessageBoxes([button] { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); });
}
