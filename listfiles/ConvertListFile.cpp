#include "listfiles/ConvertListFile.h"

#include "listfiles/OutputListFile.h"
#include "listfiles/ProgramMessage.h"
#include "listfiles/ReadTextLine.h"
#include "platform/rtl/LowLevelIO.h"
#include "ui/BaseTexts.h"

#include <algorithm>

namespace {

// False when the output stopped taking lines. A read that fails ends the list as its end would.
bool ConvertLines(int input, int output, TSymbology symbology) {
    char line[LineBufferSize];
    int cut = MaxCodeLength(symbology);
    while (ReadTextLine(input, line, LineBufferSize) >= 0) {
        // The code text ends at the first NUL, so a shorter line is not changed by the cut.
        line[cut] = '\0';
        // Looked for byte by byte: the line's bytes were just stored one at a time, and strlen's wide reads
        // of them would wait for those stores.
        const char* codeText = line;
        const char* codeEnd = std::find(codeText, codeText + cut, '\0');
        if (!WriteOutputLine(output, ComputeCheckCode(AnsiString(codeText, codeEnd), symbology)))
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
