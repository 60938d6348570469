#pragma once

#include "checkcode/ComputeCheckCode.h"
#include "platform/rtl/AnsiString.h"

// The export of a run: writes "Kalvixout.txt" anew with exportCount lines, line i the check-code result
// of the number codeText + i written back as text (StrToFloat, then FloatToStr). So blanks, a "+" and
// leading zeros of the code text are gone: "000123" under EAN-13 gives "0000000001236", "0000000001243", ...
// A count of 0 or below leaves the file empty. When the file cannot be created, the message of
// CreateOutputListFile is all that happens; when it does not take a line or cannot be closed, the export
// stops with "Nelze zapsat do výstupního souboru.", and the lines written by then stay.
// Throws EConvertError ("'12a' is not a valid floating point value") or EOverflow ("1E400") from the
// conversion of the code text, after closing the file, which is then empty.
void ExportCodeRun(const AnsiString& codeText, int exportCount, TSymbology symbology);
