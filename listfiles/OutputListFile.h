#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/LowLevelIO.h"

// The output list file "Kalvixout.txt" in the current directory: one check-code result per line, each
// followed by CR LF, in binary mode; an empty result gives an empty line.

// Removes the output list file and creates it anew, empty, readable and writable. Returns its
// descriptor, open for reading and writing, or -1 after showing "Nelze vytvořit výstupní soubor."
// (a read-only file or a directory of that name, no right to write in the directory, a link of that
// name that cannot be removed).
int CreateOutputListFile();

// Writes one result and CR LF; false when the file does not take them (a full disk). Inline, and the
// layer's write gathers short writes: a run of hundreds of millions of lines costs no call a line.
inline bool WriteOutputLine(int file, const AnsiString& result) {
    const auto size = static_cast<unsigned>(result.size());
    return rtl::write(file, result.data(), size, "\r\n", 2) == static_cast<int>(size + 2);
}

// Closes the output list file; false when its last bytes could not be written.
bool CloseOutputListFile(int file);
