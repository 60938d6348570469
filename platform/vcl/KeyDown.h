#pragma once

class QKeyEvent;
class TWinControl;

// Runs the control's OnKeyDown for a key press from Qt, before the widget handles the key.
// Returns false when the widget must leave the key alone: the handler set Key to 0, or it raised
// an exception (which went to the exception display), as a key message that never reached the
// control's own handling.
bool RunKeyDown(TWinControl& control, const QKeyEvent& event);
