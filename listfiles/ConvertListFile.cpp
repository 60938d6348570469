#include "listfiles/ConvertListFile.h"

#include "listfiles/OutputListFile.h"
#include "listfiles/ProgramMessage.h"
#include "listfiles/ReadTextLine.h"
#include "platform/rtl/LowLevelIO.h"
#include "ui/BaseTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// False when the output stopped taking lines. A read that fails ends the list as its end would.
bool ConvertLines(int input, int output, TSymbology symbology) {
    char line[LineBufferSize];
    int cut = MaxCodeLength(symbology);
    int stored;
    while ((stored = ReadTextLine(input, line, LineBufferSize)) >= 0) {
        // The code text ends at the first NUL, so a shorter line is not changed by the cut.
        line[cut] = '\0';
        // The reader's NUL follows the stored bytes: the first NUL is no further than that one or the cut's.
        const char* codeEnd = line + std::min(stored, cut);
        if (const void* nul = std::memchr(line, '\0', static_cast<std::size_t>(codeEnd - line)))
            codeEnd = static_cast<const char*>(nul);
        if (!WriteOutputLine(output, ComputeCheckCode(AnsiString(line, codeEnd - line), symbology)))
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
