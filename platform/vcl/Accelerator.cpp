/*
 * Finds the character after the first single "&" of a caption and compares keys with it, folding
 * ASCII letters to upper case on both sides.
 */
#include "platform/vcl/Accelerator.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

char AcceleratorOf(const AnsiString& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] == '&') {
            ++i;  // "&&" shows one "&" and marks nothing
            continue;
        }
        return UpperAscii(caption[i + 1]);
    }
    return '\0';
}

bool IsAccelerator(char key, const AnsiString& caption) {
    const char accelerator = AcceleratorOf(caption);
    // Without the '\0' test, a key of '\0' would match a caption that marks nothing.
    return accelerator != '\0' && accelerator == UpperAscii(key);
}
