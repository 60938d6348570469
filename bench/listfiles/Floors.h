#pragma once

// The least work that a task of the list files takes: what the benchmarks hold the program's code against.
// Each writes through a buffer of 1 MiB with plain system calls.

// Writes count EAN-13 lines (13 digits, CR LF) of the numbers from first on: 12 digits, the GS1 digit.
void WriteEan13RunFloor(const char* fileName, long long first, long long count);

// Converts a list file of EAN-13 lines ended by CR LF: each line cut to 12 bytes, padded on the left
// with zeros, its GS1 digit appended, or "?" when it holds a byte that is not a digit.
void ConvertEan13Floor(const char* inputName, const char* outputName);
