#include "listfiles/ConvertListFile.h"

#include "listfiles/OutputListFile.h"
#include "listfiles/ProgramMessage.h"
#include "listfiles/ReadTextLine.h"
#include "platform/rtl/CopyShort.h"
#include "platform/rtl/LowLevelIO.h"
#include "ui/BaseTexts.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The longest code text that a symbology keeps; every line's text is copied at this length and then cut,
// a copy of a fixed size being a few moves where one of the line's own length is a call.
constexpr std::size_t LongestCodeText = std::max({CodeLengthEAN13, CodeLengthEAN8, CodeLengthCode39});
static_assert(LongestCodeText <= 16, "the code text's NUL is looked for among 16 bytes");

// The code text among the first kept bytes of line: up to its first NUL. Made at a fixed size in the
// result's place and cut there, so that no copy of a run-time size is called.
AnsiString CodeText(const char* line, std::size_t kept) {
#if defined(__SSE2__)
    AnsiString text(LongestCodeText, '\0');
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
    unsigned nuls = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
    text.erase(std::min(kept, static_cast<std::size_t>(std::countr_zero(nuls | 1u << 16))));
    // Copied in the pieces in which the check-code computation reads it.
    CopyShort(text.data(), line, text.size());
#else
    AnsiString text(line, LongestCodeText);
    const void* nul = std::memchr(line, '\0', kept);
    text.erase(nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - line) : kept);
#endif
    return text;
}

// False when the output stopped taking lines. A read that fails ends the list as its end would.
bool ConvertLines(int input, int output, TSymbology symbology) {
    // Zeroed once: the copy below reads the bytes behind a short line's NUL, which it then cuts away.
    char line[LineBufferSize] = {};
    int cut = MaxCodeLength(symbology);
    int stored;
    while ((stored = ReadTextLine(input, line, LineBufferSize)) >= 0) {
        // The code text is the line cut to the symbology's length, up to its first NUL. The cut is a length,
        // not a NUL stored at it: a store into the line just read would hold up the reads of it that follow.
        if (!WriteOutputLine(
                output, ComputeCheckCode(CodeText(line, static_cast<std::size_t>(std::min(stored, cut))), symbology)))
            return false;
    }
    return true;
}

}  // namespace

void ConvertListFile(TSymbology symbology) {
    int input = rtl::open(BaseTexts::InputListFileName, rtl::OpenRead);
    if (input < 0) {
        ShowProgramMessage(BaseTexts::MsgCannotOpenInput);
        return;
    }
    int output = CreateOutputListFile();
    if (output < 0) {
        rtl::close(input);
        return;
    }
    bool written = ConvertLines(input, output, symbology);
    written = CloseOutputListFile(output) && written;
    rtl::close(input);
    if (!written)
        ShowProgramMessage(BaseTexts::MsgCannotWriteOutput);
}
