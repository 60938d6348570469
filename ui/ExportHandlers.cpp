#include "listfiles/ExportCodeRun.h"
#include "platform/rtl/StrToInt.h"
#include "ui/Base.h"

// A count that does not convert counts as 0; the button then stays disabled and nothing is shown.
void TFormBase::EditPocetChange(TObject*) {
    int count = 0;
    try {
        count = StrToInt(EditPocet->Text());
    } catch (const EConvertError&) {
        count = 0;
    }
    CountValid = count > 0 ? 1 : 0;
    UpdateExportButton();
}

// The button is enabled only while the count converts, so its conversion here is not guarded;
// a code text that is not a number reaches the exception display from ExportCodeRun.
void TFormBase::ButtonExportClick(TObject*) {
    const int count = StrToInt(EditPocet->Text());
    ExportCodeRun(EditCode->Text(), count, SelectedSymbology());
}
