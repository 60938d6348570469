#include "listfiles/OutputListFile.h"

#include "listfiles/ProgramMessage.h"
#include "platform/rtl/DeleteFileA.h"
#include "platform/rtl/LowLevelIO.h"
#include "ui/BaseTexts.h"

int CreateOutputListFile() {
    // A missing file is the normal case; one that cannot be removed makes the open below fail or is cut.
    // A link that cannot be removed is refused, so the file it points to is never cut.
    DeleteFileA(BaseTexts::OutputListFileName);
    int file = rtl::open(BaseTexts::OutputListFileName,
                         rtl::OpenReadWrite | rtl::OpenCreate | rtl::OpenTruncate | rtl::OpenNoFollow);
    if (file < 0)
        ShowProgramMessage(BaseTexts::MsgCannotCreateOutput);
    return file;
}

bool CloseOutputListFile(int file) { return rtl::close(file) == 0; }
