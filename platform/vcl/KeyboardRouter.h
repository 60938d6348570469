#pragma once

#include <QObject>

// The class library's keyboard handling of a form, which Qt would do its own way: an application
// event filter that sees every key before the widget with the focus does.
// - Alt+letter presses the form's first control, depth first in stored order, whose caption marks
//   that letter with "&" and that is visible and enabled: a button is clicked, a radio button takes
//   the focus and becomes checked. The letter alone does the same while the focus is on a button or
//   a radio button, which take no typed characters. The focused control sees the key first.
// - Tab and Shift+Tab move the focus through the form's tab stops in tab order, depth first.
// - Enter clicks the focused button; Alt+F4 closes the form.
// Keys for windows that are no form (a message box) pass untouched.
class KeyboardRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool delivering_ = false;
};
