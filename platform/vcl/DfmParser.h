#pragma once

#include "platform/vcl/DfmValue.h"

// Reads the text form resource:
//   object Name: TClass
//     Property = value
//     object Child: TClass ... end
//   end
// Values: integers, strings 'abc'#200'def' (#N is the Windows-1250 byte N, + joins across lines),
// identifiers, sets [a, b], binary {hex} and string lists ('a' 'b').
// A malformed resource raises Exception naming the line.
DfmObject ParseDfm(const AnsiString& text);
