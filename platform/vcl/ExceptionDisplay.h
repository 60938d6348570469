#pragma once

#include "platform/rtl/AnsiString.h"

// The text that the exception display shows for an exception's message: the message with "."
// appended when it is not empty and its last byte sorts after "." (so after a letter or a digit).
//   "'12a' is not a valid floating point value" -> "'12a' is not a valid floating point value."
//   "Floating point overflow."                  -> unchanged
//   "Done!"  -> unchanged ('!' sorts before '.')      "a/b" -> "a/b." ('/' sorts after '.')
//   ""       -> ""
AnsiString ExceptionDisplayText(const AnsiString& message);
