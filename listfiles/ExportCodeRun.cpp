#include "listfiles/ExportCodeRun.h"

#include "listfiles/OutputListFile.h"
#include "listfiles/ProgramMessage.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/StrToFloat.h"
#include "ui/BaseTexts.h"

namespace {

// False when the output stopped taking lines.
bool WriteRun(int output, const AnsiString& codeText, int exportCount, TSymbology symbology) {
    if (exportCount <= 0)
        return true;
    // The code text is the same for every line, so it is read once; a text that is no number throws here,
    // before the first line, and leaves the file empty.
    double first = StrToFloat(codeText);
    for (int index = 0; index < exportCount; ++index) {
        double lineValue = first + static_cast<double>(index);
        if (!WriteOutputLine(output, ComputeCheckCode(FloatToStr(lineValue), symbology)))
            return false;
    }
    return true;
}

}  // namespace

void ExportCodeRun(const AnsiString& codeText, int exportCount, TSymbology symbology) {
    int output = CreateOutputListFile();
    if (output < 0)
        return;
    bool written;
    try {
        written = WriteRun(output, codeText, exportCount, symbology);
    } catch (...) {
        CloseOutputListFile(output);
        throw;
    }
    written = CloseOutputListFile(output) && written;
    if (!written)
        ShowProgramMessage(BaseTexts::MsgCannotWriteOutput);
}
