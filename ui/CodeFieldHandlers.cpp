#include "ui/Base.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/RuntimeFormatFixed0.h"
#include "platform/rtl/RuntimeStrToDouble.h"
#include "platform/rtl/WindowsConstants.h"
#include "ui/BaseTexts.h"

#include <cmath>

namespace {

// x >= 0 as the floating-point unit compares it: a not-a-number operand traps, and the class
// library turns the trap into EInvalidOp.
bool NotBelowZero(double x) {
    if (std::isnan(x)) {
        throw EInvalidOp();
    }
    return x >= 0.0;
}

}  // namespace

void TFormBase::EditCodeChange(TObject*) {
    const AnsiString text = EditCode->Text();
    const AnsiString result = ComputeCheckCode(text, SelectedSymbology());
    if (!result.empty()) {
        EditCodeX->SetText(result);
        CodeValid = 1;
    } else {
        EditCodeX->SetText(BaseTexts::InputErrorText);
        CodeValid = 0;
    }
    UpdateExportButton();
}

void TFormBase::UpDownCodeClick(TObject*, TUDBtnType Button) {
    const AnsiString text = EditCode->Text();
    double x = RuntimeStrToDouble(text.c_str());
    x = Button == btnNext ? x + 1.0 : x - 1.0;
    if (!NotBelowZero(x)) {
        x = 0.0;
    }
    // A different text runs EditCodeChange before the write returns.
    EditCode->SetText(RuntimeFormatFixed0(x));
}

void TFormBase::EditCodeKeyDown(TObject* Sender, Word& Key, TShiftState) {
    if (Key == VK_UP) {
        UpDownCodeClick(Sender, btnNext);
    }
    if (Key == VK_DOWN) {
        UpDownCodeClick(Sender, btnPrev);
    }
}
