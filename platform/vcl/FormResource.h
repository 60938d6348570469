#pragma once

#include "platform/rtl/AnsiString.h"

// The text of a form resource embedded in the program; a missing one raises Exception.
AnsiString LoadFormResource(const AnsiString& name);
