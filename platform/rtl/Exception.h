#pragma once

#include "platform/rtl/AnsiString.h"

#include <utility>

// The class library's exception hierarchy, as far as the program meets it.
// Only Exception and its descendants are shown by the exception display.
class Exception {
public:
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    virtual ~Exception() = default;

    AnsiString Message;
};

// A text that does not convert to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults: the hardware exceptions the class library turns into classes.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
