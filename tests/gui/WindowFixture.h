#pragma once

#include "ui/Base.h"

#include <gtest/gtest.h>

#include <QTest>

// A fresh main window per case, built and shown as start-up does, with the unit's globals back at
// their start values, so no case depends on another.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TFormBase& Form() { return *FormBase; }
    static QWidget* WidgetOf(TControl* control) { return control->Widget(); }
    static AnsiString Ansi(const char* utf8);

    // The window system's window of the form: keys and mouse events sent to it take the road of
    // real input (focus widget, mouse grab, double-click detection).
    QWindow* Window() { return FormBase->Widget()->windowHandle(); }
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window(), key, modifiers);
    }
    // The control whose widget has the focus, or null.
    static TControl* FocusedControl();
    // A point of a control in the window's coordinates.
    QPoint InWindow(TControl* control, QPoint local) { return control->Widget()->mapTo(FormBase->Widget(), local); }
};
