#include "ui/Base.h"

void TFormBase::MemoVstupChange(TObject*) {
    // The output box shows the rebuilt list once, when it is complete.
    const TStringsUpdate update(*MemoVystup->Lines());
    MemoVystup->Clear();
    for (int i = 0; i < MemoVstup->Lines()->Count(); ++i) {
        MemoVystup->Lines()->Add(ComputeCheckCode(MemoVstup->Lines()->Strings(i), SelectedSymbology()));
    }
}
