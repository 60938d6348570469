#include "platform/vcl/VirtualKey.h"

#include <QKeyEvent>

#include <utility>

namespace {

// Qt keys whose virtual-key code is not their own value.
const std::pair<int, Word> KeyTable[] = {
    {Qt::Key_Backspace, 0x08},  // VK_BACK
    {Qt::Key_Tab, 0x09},        // VK_TAB
    {Qt::Key_Backtab, 0x09},    // Shift+Tab is VK_TAB with Shift
    {Qt::Key_Clear, 0x0C},      // VK_CLEAR
    {Qt::Key_Return, 0x0D},     // VK_RETURN
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},      // VK_SHIFT
    {Qt::Key_Control, 0x11},    // VK_CONTROL
    {Qt::Key_Alt, 0x12},        // VK_MENU
    {Qt::Key_AltGr, 0x12},
    {Qt::Key_Pause, 0x13},      // VK_PAUSE
    {Qt::Key_CapsLock, 0x14},   // VK_CAPITAL
    {Qt::Key_Escape, 0x1B},     // VK_ESCAPE
    {Qt::Key_Space, 0x20},      // VK_SPACE
    {Qt::Key_PageUp, 0x21},     // VK_PRIOR
    {Qt::Key_PageDown, 0x22},   // VK_NEXT
    {Qt::Key_End, 0x23},        // VK_END
    {Qt::Key_Home, 0x24},       // VK_HOME
    {Qt::Key_Left, 0x25},       // VK_LEFT
    {Qt::Key_Up, 0x26},         // VK_UP
    {Qt::Key_Right, 0x27},      // VK_RIGHT
    {Qt::Key_Down, 0x28},       // VK_DOWN
    {Qt::Key_Print, 0x2C},      // VK_SNAPSHOT
    {Qt::Key_Insert, 0x2D},     // VK_INSERT
    {Qt::Key_Delete, 0x2E},     // VK_DELETE
    {Qt::Key_Help, 0x2F},       // VK_HELP
    {Qt::Key_Meta, 0x5B},       // VK_LWIN
    {Qt::Key_Menu, 0x5D},       // VK_APPS
    {Qt::Key_NumLock, 0x90},    // VK_NUMLOCK
    {Qt::Key_ScrollLock, 0x91}, // VK_SCROLL
    // The punctuation keys of the US layout, shifted or not (VK_OEM_*).
    {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},        {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},        {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},        {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},       {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},        {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},  {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},   {Qt::Key_QuoteDbl, 0xDE},
    // The shifted digits of the US layout are the digit keys.
    {Qt::Key_Exclam, '1'},     {Qt::Key_At, '2'},         {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'},    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},  {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// The keypad's own keys: VK_NUMPAD0..9 and the operators.
Word KeypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<Word>(0x60 + (key - Qt::Key_0));  // VK_NUMPAD0
    }
    switch (key) {
    case Qt::Key_Asterisk: return 0x6A;  // VK_MULTIPLY
    case Qt::Key_Plus: return 0x6B;      // VK_ADD
    case Qt::Key_Minus: return 0x6D;     // VK_SUBTRACT
    case Qt::Key_Period: return 0x6E;    // VK_DECIMAL
    case Qt::Key_Comma: return 0x6E;
    case Qt::Key_Slash: return 0x6F;     // VK_DIVIDE
    default: return 0;
    }
}

}  // namespace

Word VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if ((event.modifiers() & Qt::KeypadModifier) != 0) {
        if (const Word code = KeypadCode(key); code != 0) {
            return code;
        }
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<Word>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<Word>(0x70 + (key - Qt::Key_F1));  // VK_F1
    }
    for (const auto& [qtKey, code] : KeyTable) {
        if (qtKey == key) {
            return code;
        }
    }
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift;
    if ((modifiers & Qt::ShiftModifier) != 0) shift << TShiftFlag::ssShift;
    if ((modifiers & Qt::AltModifier) != 0) shift << TShiftFlag::ssAlt;
    if ((modifiers & Qt::ControlModifier) != 0) shift << TShiftFlag::ssCtrl;
    return shift;
}

bool IsArrowKey(int qtKey) {
    return qtKey == Qt::Key_Up || qtKey == Qt::Key_Down || qtKey == Qt::Key_Left || qtKey == Qt::Key_Right;
}
