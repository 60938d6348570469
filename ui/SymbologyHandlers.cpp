#include "ui/Base.h"

namespace {

// What each radio button does once it is checked: only the code field's maximum length differs.
void SymbologyChosen(TFormBase& form, int maxLength, TObject* sender) {
    form.EditCode->SetMaxLength(maxLength);
    // Runs EditCodeChange when the field held another text.
    form.EditCode->SetText("0");
    // Shows the new symbology's result also when the text was "0" already.
    form.EditCodeX->SetText(ComputeCheckCode(form.EditCode->Text(), form.SelectedSymbology()));
    form.SetActiveControl(form.EditCode);
    form.MemoVstupChange(sender);
}

}  // namespace

void TFormBase::RadioButtonEAN13Click(TObject* Sender) { SymbologyChosen(*this, CodeLengthEAN13, Sender); }

void TFormBase::RadioButtonEAN8Click(TObject* Sender) { SymbologyChosen(*this, CodeLengthEAN8, Sender); }

void TFormBase::RadioButtonCode39Click(TObject* Sender) { SymbologyChosen(*this, CodeLengthCode39, Sender); }
