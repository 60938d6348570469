#pragma once

#include "platform/vcl/Events.h"

#include <Qt>

class QKeyEvent;

// The Windows virtual-key code of a Qt key event, as a key-down handler receives it: letters and
// digits as their upper-case ASCII code, VK_UP 38, VK_DOWN 40, the function and editing keys,
// the keypad, the punctuation keys of the US layout. 0 for a key Windows has no code for.
Word VirtualKeyCode(const QKeyEvent& event);

// Shift, Ctrl and Alt of an event's modifiers.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

// Up, Down, Left or Right: the keys an edit box keeps for its caret, where a button would move the focus.
bool IsArrowKey(int qtKey);
