/*
 * Offers a key press to the control's OnKeyDown inside CallGuarded and reports whether the widget
 * may still handle it.
 */
#include "platform/vcl/KeyDown.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/TWinControl.h"
#include "platform/vcl/VirtualKey.h"

#include <QKeyEvent>

bool RunKeyDown(TWinControl& control, const QKeyEvent& event) {
    if (!control.OnKeyDown) {
        return true;
    }
    Word key = VirtualKeyCode(event);
    if (key == 0) {
        return true;
    }
    // Stays false when the handler raises, because the assignment after the call is then skipped.
    bool returned = false;
    CallGuarded([&] {
        control.OnKeyDown(&control, key, ShiftStateOf(event.modifiers()));
        returned = true;
    });
    return returned && key != 0;
}
