#pragma once

// The Windows API values that the program and the layer pass: message boxes and their answer, a
// window's show mode, the error results of WinExec and the virtual-key codes.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr int IDOK = 1;

constexpr int SW_SHOW = 5;

constexpr unsigned ERROR_FILE_NOT_FOUND = 2;
constexpr unsigned ERROR_BAD_FORMAT = 11;

constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_CLEAR = 0x0C;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_SHIFT = 0x10;
constexpr unsigned short VK_CONTROL = 0x11;
constexpr unsigned short VK_MENU = 0x12;
constexpr unsigned short VK_PAUSE = 0x13;
constexpr unsigned short VK_CAPITAL = 0x14;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_PRIOR = 0x21;
constexpr unsigned short VK_NEXT = 0x22;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_SNAPSHOT = 0x2C;
constexpr unsigned short VK_INSERT = 0x2D;
constexpr unsigned short VK_DELETE = 0x2E;
constexpr unsigned short VK_HELP = 0x2F;
constexpr unsigned short VK_LWIN = 0x5B;
constexpr unsigned short VK_APPS = 0x5D;
constexpr unsigned short VK_NUMPAD0 = 0x60;
constexpr unsigned short VK_MULTIPLY = 0x6A;
constexpr unsigned short VK_ADD = 0x6B;
constexpr unsigned short VK_SUBTRACT = 0x6D;
constexpr unsigned short VK_DECIMAL = 0x6E;
constexpr unsigned short VK_DIVIDE = 0x6F;
constexpr unsigned short VK_F1 = 0x70;
constexpr unsigned short VK_NUMLOCK = 0x90;
constexpr unsigned short VK_SCROLL = 0x91;
// The punctuation keys, by their US-layout characters.
constexpr unsigned short VK_OEM_1 = 0xBA;       // ; :
constexpr unsigned short VK_OEM_PLUS = 0xBB;    // = +
constexpr unsigned short VK_OEM_COMMA = 0xBC;   // , <
constexpr unsigned short VK_OEM_MINUS = 0xBD;   // - _
constexpr unsigned short VK_OEM_PERIOD = 0xBE;  // . >
constexpr unsigned short VK_OEM_2 = 0xBF;       // / ?
constexpr unsigned short VK_OEM_3 = 0xC0;       // ` ~
constexpr unsigned short VK_OEM_4 = 0xDB;       // [ {
constexpr unsigned short VK_OEM_5 = 0xDC;       // \ |
constexpr unsigned short VK_OEM_6 = 0xDD;       // ] }
constexpr unsigned short VK_OEM_7 = 0xDE;       // ' "
