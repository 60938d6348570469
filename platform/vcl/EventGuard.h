#pragma once

#include "platform/rtl/Exception.h"

#include <exception>
#include <utility>

// Where a user action enters from Qt: an exception of a handler goes to the application's
// exception display and never unwinds through Qt.
void HandleEventException(const Exception& exception);

template <class Action>
void CallGuarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const Exception& exception) {
        HandleEventException(exception);
    } catch (const std::exception& exception) {
        HandleEventException(Exception(exception.what()));
    }
}
