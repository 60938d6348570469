#pragma once

#include "platform/rtl/AnsiString.h"

// The keyboard accelerator that a caption marks with "&", upper-cased, or '\0' for none.
//   "&Konec" -> 'K'    "E&AN8" -> 'A'    "Save && go" -> '\0' ("&&" is a literal "&")
//   "Konec&" -> '\0'   "&&&X" -> 'X'
char AcceleratorOf(const AnsiString& caption);

// Whether a key's character (any case) is the caption's accelerator.
bool IsAccelerator(char key, const AnsiString& caption);
