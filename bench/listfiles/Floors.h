#pragma once

#include <cstdint>

// The least work that writes the bytes of each benchmarked task of the list files: what the benchmark
// holds the program against. Plain system calls, each output gathered in a buffer of 1 MiB, every number
// formatted once with its check character summed on the way, no pattern, no text conversion.

// count lines of the numbers from first on, each its 12 digits with zeros in front, the GS1 digit and CR LF:
// the EAN-13 export for numbers below 10^12.
void ExportEan13Floor(const char* fileName, std::uint64_t first, std::uint64_t count);

// count lines of the numbers from first on, each its decimal digits, the modulo 43 character and CR LF:
// the Code 39 export for numbers of at most 15 digits.
void ExportCode39Floor(const char* fileName, std::uint64_t first, std::uint64_t count);

// The EAN-13 conversion of a list file: lines end at CR and lose the byte after it; each line cut to 12
// bytes gives its GS1 line, "?" for a byte that is not a digit, or an empty line.
void ConvertEan13Floor(const char* inputName, const char* outputName);
