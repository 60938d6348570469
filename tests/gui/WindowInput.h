#pragma once

#include "tests/gui/WindowFixture.h"

#include <QTest>

// Real mouse and key events on the main window's controls, and a count of a field's changes.
class WindowInput : public WindowFixture {
protected:
    static void Click(TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }
    void ClickUpArrow() { QTest::mouseClick(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 7)); }
    void ClickDownArrow() { QTest::mouseClick(Form().UpDownCode->Widget(), Qt::LeftButton, {}, QPoint(8, 22)); }
    static void Key(TControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(control->Widget(), key, modifiers);
    }
    // Keys typed as their UTF-8 text says; a letter beyond ASCII comes as a key of its own text.
    static void Type(TControl* control, const char* utf8) {
        const QString text = QString::fromUtf8(utf8);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].unicode() < 0x80) {
                QTest::keyClick(control->Widget(), text[i].toLatin1());
            } else {
                const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, control->Widget(), Qt::Key_unknown, text.mid(i, length),
                                    Qt::NoModifier);
                i += length - 1;
            }
        }
    }

    // From now on counts the runs of the field's OnChange handler, which still runs (one field
    // per case).
    const int& CountChanges(TEdit* edit) {
        if (counted_ == edit) {
            return changes_;
        }
        counted_ = edit;
        const TNotifyEvent handler = edit->OnChange;
        edit->OnChange = [this, handler](TObject* sender) {
            ++changes_;
            handler(sender);
        };
        return changes_;
    }

private:
    TEdit* counted_ = nullptr;
    int changes_ = 0;
};
