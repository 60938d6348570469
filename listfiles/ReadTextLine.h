#pragma once

// A line buffer of the file conversion: up to 1,024 bytes of a line and the terminating NUL.
inline constexpr int LineBufferSize = 1025;

// Reads one line of a list file, opened for reading with rtl::open, as one-byte reads would: it consumes
// the line's bytes, its CR and the byte after the CR, and nothing beyond.
// A line ends at CR, and the one byte after the CR is read and dropped whatever it is (the LF of CR LF);
// LF alone is an ordinary byte, and so is NUL. Up to size - 1 bytes of the line are stored in buffer,
// NUL-terminated; the rest of a longer line is read and dropped. buffer may be null; when it is not,
// its first byte is set to NUL, also for a size of 0 (a negative size counts as 0). Nothing behind the NUL
// changes. A read that fails in a line's middle ends the line as the file's end would; the next call reads on.
// Returns the count of stored bytes, or -1 when the file ends or a read fails before a byte is stored:
//   "ab" CR LF CR LF "c"  ->  2 "ab", 0 "", 1 "c", -1
//   size 3, "abcdef" CR LF  ->  2 "ab", and the next call starts after the LF
//   no buffer, "abc" CR LF  ->  0;   no buffer, "abc"  ->  -1
int ReadTextLine(int file, char* buffer, int size);
