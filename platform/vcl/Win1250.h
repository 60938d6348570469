#pragma once

#include "platform/rtl/AnsiString.h"

#include <QString>

// Windows-1250 at the Qt boundary. A character the code page lacks becomes "?", as the Windows
// conversion does; the five unassigned bytes pass through as the control characters of their value.
QString ToUnicode(const AnsiString& text);
AnsiString ToAnsi(const QString& text);
