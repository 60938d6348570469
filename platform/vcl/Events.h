#pragma once

#include "platform/vcl/TObject.h"

#include <cstdint>
#include <functional>

using Word = std::uint16_t;

// Modifier keys and mouse buttons held during an event.
enum class TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};

class TShiftState {
public:
    TShiftState() = default;
    TShiftState& operator<<(TShiftFlag flag) {
        bits_ |= static_cast<unsigned>(flag);
        return *this;
    }
    bool Contains(TShiftFlag flag) const { return (bits_ & static_cast<unsigned>(flag)) != 0; }

private:
    unsigned bits_ = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The arrow of an up-down control that a click stands for.
enum TUDBtnType { btnNext = 0, btnPrev = 1 };

// The class library's event types: closures that the form resource binds to published handlers.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
