/*
 * Routes key presses of forms before Qt's widgets handle them. eventFilter finds the form of the
 * receiving widget, passes over repeated deliveries of the same key, and lets RouteOf choose an
 * action from the key, its modifiers and the focused control; it then moves the focus, presses a
 * control or closes the form. Returning true consumes the key, false leaves it to Qt. The one
 * state kept between calls is delivering_, which lets a key that the filter sends itself pass
 * through.
 */
#include "platform/vcl/KeyboardRouter.h"

#include "platform/vcl/Accelerator.h"
#include "platform/vcl/EventGuard.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TRadioButton.h"
#include "platform/vcl/Win1250.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The character of a key for accelerators: letters and digits by their key, others by their text.
char KeyCharacter(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes for these keys equal the ASCII capitals and digits, so Alt+s yields 'S' whatever
    // text the event carries.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<char>(key);
    }
    const AnsiString text = ToAnsi(event.text());
    return text.size() == 1 ? text[0] : '\0';
}

bool TakesAccelerators(const TControl* control) {
    return dynamic_cast<const TButton*>(control) != nullptr || dynamic_cast<const TRadioButton*>(control) != nullptr;
}

TWinControl* FindAccelerator(const TWinControl& parent, char key) {
    for (TControl* control : parent.Controls()) {
        auto* winControl = dynamic_cast<TWinControl*>(control);
        if (winControl == nullptr) {
            continue;  // labels and pictures take no accelerator here
        }
        // The control itself is tested before its children, and one that cannot take the focus
        // does not end the search, so a later control with the same letter can still match.
        if (TakesAccelerators(winControl) && IsAccelerator(key, winControl->Caption()) && winControl->CanFocus()) {
            return winControl;
        }
        if (TWinControl* inner = FindAccelerator(*winControl, key)) {
            return inner;
        }
    }
    return nullptr;
}

void Accelerate(TWinControl* target) {
    if (auto* button = dynamic_cast<TButton*>(target)) {
        CallGuarded([button] { button->Click(); });
    } else if (auto* radio = dynamic_cast<TRadioButton*>(target)) {
        radio->CheckByKeyboard();
    }
}

TWinControl* FocusedControl() { return dynamic_cast<TWinControl*>(TControl::FromWidget(QApplication::focusWidget())); }

// The form whose window holds widget; null in any other window, also in a message box that a form
// owns.
TForm* FormOf(QWidget* widget) {
    QWidget* window = widget->window();
    auto* form = dynamic_cast<TForm*>(TControl::FromWidget(window));
    return form != nullptr && form->Widget() == window ? form : nullptr;
}

// A key goes first to the focus widget and then, unaccepted, up to its parents; it is routed once,
// at the first of these.
bool IsFirstDelivery(QWidget* receiver) {
    QWidget* focus = QApplication::focusWidget();
    // A key that the focused button leaves unaccepted arrives again at its parent widgets; those
    // are ancestors of the focus widget and give false here.
    return focus == nullptr || receiver == focus || !receiver->isAncestorOf(focus);
}

enum class Route { None, Accelerator, Tab, Backtab, Enter, CloseForm };

Route RouteOf(const QKeyEvent& key) {
    // Enter on the number pad carries KeypadModifier; without this mask it would fail the
    // NoModifier test below.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrlOrMeta = modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::MetaModifier);
    if (ctrlOrMeta) {
        return Route::None;
    }
    // Tested before the general Alt case, which would otherwise take Alt+F4.
    if (key.key() == Qt::Key_F4 && alt) {
        return Route::CloseForm;
    }
    if (alt) {
        return KeyCharacter(key) != '\0' ? Route::Accelerator : Route::None;
    }
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))) {
        return Route::Backtab;
    }
    if (key.key() == Qt::Key_Tab) {
        return Route::Tab;
    }
    const bool onButton = dynamic_cast<TButton*>(FocusedControl()) != nullptr;
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && onButton && modifiers == Qt::NoModifier) {
        return Route::Enter;
    }
    const char character = KeyCharacter(key);
    // Space and control characters are left out, so the focused button or radio button still gets
    // Space itself.
    if (character > ' ' && TakesAccelerators(FocusedControl())) {
        return Route::Accelerator;
    }
    return Route::None;
}

void MoveFocus(TForm& form, bool goForward) {
    auto* current = FocusedControl();
    if (TWinControl* next = form.FindNextControl(current, goForward, true)) {
        next->Widget()->setFocus(goForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

}  // namespace

bool KeyboardRouter::eventFilter(QObject* watched, QEvent* event) {
    // The sendEvent call below passes through this filter again; without the delivering_ test it
    // would route the same key endlessly. The widget test makes the cast that follows valid.
    if (event->type() != QEvent::KeyPress || delivering_ || !watched->isWidgetType()) {
        return false;
    }
    auto* receiver = static_cast<QWidget*>(watched);
    TForm* form = FormOf(receiver);
    if (form == nullptr || !IsFirstDelivery(receiver)) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const Route route = RouteOf(*key);
    switch (route) {
        case Route::None:
            return false;
        case Route::Tab:
        case Route::Backtab:
            MoveFocus(*form, route == Route::Tab);
            return true;
        case Route::Enter:
            Accelerate(FocusedControl());
            return true;
        case Route::CloseForm:
            form->Close();
            return true;
        case Route::Accelerator: {
            // The focused control has its key-down first, as with the class library's own messages, but
            // without the character: an accelerator is never typed.
            QKeyEvent keyDown(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                              key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                              static_cast<quint16>(key->count()));
            delivering_ = true;
            QApplication::sendEvent(receiver, &keyDown);
            delivering_ = false;
            // Searched after the key-down, so changes its handler makes to captions or to the
            // enabled state count. The character comes from the original event, as the copy has no
            // text.
            if (TWinControl* target = FindAccelerator(*form, KeyCharacter(*key))) {
                Accelerate(target);
            }
            // Consumed even when no control matches, so the letter is not typed.
            return true;
        }
    }
    return false;
}
