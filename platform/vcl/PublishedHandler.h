#pragma once

#include "platform/vcl/Events.h"

#include <variant>

// A published method of a form, bound to the event of the form resource that names it.
using TPublishedHandler = std::variant<TNotifyEvent, TKeyEvent, TMouseEvent, TUDClickEvent>;
