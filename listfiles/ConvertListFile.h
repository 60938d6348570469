#pragma once

#include "checkcode/ComputeCheckCode.h"

// The file conversion: reads "Kalvixin.txt" of the current directory line by line and writes the
// check-code result of each line, cut to the symbology's maximum code length, as one line of
// "Kalvixout.txt". Shows "Nelze otevřít vstupní soubor." when the input does not open (the output is
// then left untouched), the message of CreateOutputListFile when the output cannot be created, and
// "Nelze zapsat do výstupního souboru." when the output does not take a line or cannot be closed; the
// lines written by then stay. Both files are closed before a message shows and on every path.
void ConvertListFile(TSymbology symbology);
