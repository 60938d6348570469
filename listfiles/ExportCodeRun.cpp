#include "listfiles/ExportCodeRun.h"

#include "listfiles/OutputListFile.h"
#include "listfiles/ProgramMessage.h"
#include "platform/rtl/FloatToStr.h"
#include "platform/rtl/LowLevelIO.h"
#include "platform/rtl/StrToFloat.h"
#include "ui/BaseTexts.h"

#include <cstring>
#include <memory>

namespace {

constexpr unsigned LineBlockSize = 64 * 1024;
constexpr char LineEnd[] = "\r\n";

// The run's lines gathered into blocks before they go to the file: a run may have hundreds of millions
// of lines, and a block costs one write where each line would cost two.
class TLineBlock {
public:
    explicit TLineBlock(int output) : output(output), bytes(std::make_unique<char[]>(LineBlockSize)) {}

    // False when the output stopped taking lines.
    bool Add(const AnsiString& result)
    {
        if (result.size() + 2 > LineBlockSize - used && !Flush())
            return false;
        if (result.size() + 2 > LineBlockSize)
            return WriteOutputLine(output, result);
        std::memcpy(bytes.get() + used, result.data(), result.size());
        std::memcpy(bytes.get() + used + result.size(), LineEnd, 2);
        used += static_cast<unsigned>(result.size()) + 2;
        return true;
    }

    bool Flush()
    {
        const unsigned count = used;
        used = 0;
        return count == 0 || rtl::write(output, bytes.get(), count) == static_cast<int>(count);
    }

private:
    int output;
    std::unique_ptr<char[]> bytes;
    unsigned used = 0;
};

// False when the output stopped taking lines.
bool WriteRun(int output, const AnsiString& codeText, int exportCount, TSymbology symbology)
{
    if (exportCount <= 0)
        return true;
    // The code text is the same for every line, so it is read once; a text that is no number throws here,
    // before the first line, and leaves the file empty.
    double first = StrToFloat(codeText);
    TLineBlock block(output);
    for (int index = 0; index < exportCount; ++index) {
        double lineValue = first + static_cast<double>(index);
        if (!block.Add(ComputeCheckCode(FloatToStr(lineValue), symbology)))
            return false;
    }
    return block.Flush();
}

}  // namespace

void ExportCodeRun(const AnsiString& codeText, int exportCount, TSymbology symbology)
{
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
