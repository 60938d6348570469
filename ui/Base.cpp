/*
 * Ties the main window's controls and handlers to their published names and holds the state its
 * handlers share. The code and count handlers each write their own validity flag and then call
 * UpdateExportButton, which combines the two. Handlers that compute check codes ask
 * SelectedSymbology at the time of the call, so the radio buttons are the only record of the
 * choice.
 */
#include "ui/Base.h"

TFormBase* FormBase = nullptr;
int CountValid = 1;
// Cleared when ComputeCheckCode returns an empty text for the code field, and set again by the
// next result that is not empty.
int CodeValid = 1;

TFormBase::TFormBase(TComponent* Owner) : TForm(Owner, "Base") {}

// Pairs each name with its member. The names are plain strings, so the compiler does not notice
// one that differs from the form resource; a renamed control or handler must be changed in both
// places.
void TFormBase::DeclarePublished(TPublishedFields& fields, TPublishedHandlers& handlers) {
    fields.Add("ButtonKonec", ButtonKonec);
    fields.Add("Label2", Label2);
    fields.Add("Label3", Label3);
    fields.Add("Label4", Label4);
    fields.Add("GroupBox", GroupBox);
    fields.Add("EditCode", EditCode);
    fields.Add("UpDownCode", UpDownCode);
    fields.Add("RadioButtonEAN13", RadioButtonEAN13);
    fields.Add("RadioButtonEAN8", RadioButtonEAN8);
    fields.Add("Label1", Label1);
    fields.Add("Label5", Label5);
    fields.Add("Label6", Label6);
    fields.Add("LabelQenz", LabelQenz);
    fields.Add("Image1", Image1);
    fields.Add("Label8", Label8);
    fields.Add("Label9", Label9);
    fields.Add("Label10", Label10);
    fields.Add("EditCodeX", EditCodeX);
    fields.Add("ButtonExport", ButtonExport);
    fields.Add("EditPocet", EditPocet);
    fields.Add("Label7", Label7);
    fields.Add("ButtonImpExp", ButtonImpExp);
    fields.Add("Label11", Label11);
    fields.Add("RadioButtonCode39", RadioButtonCode39);
    fields.Add("MemoVstup", MemoVstup);
    fields.Add("MemoVystup", MemoVystup);
    fields.Add("Bevel1", Bevel1);
    fields.Add("Bevel2", Bevel2);
    fields.Add("Label12", Label12);
    fields.Add("Label13", Label13);

    handlers.Add("ButtonKonecClick", this, &TFormBase::ButtonKonecClick);
    handlers.Add("RadioButtonEAN13Click", this, &TFormBase::RadioButtonEAN13Click);
    handlers.Add("RadioButtonEAN8Click", this, &TFormBase::RadioButtonEAN8Click);
    handlers.Add("EditCodeChange", this, &TFormBase::EditCodeChange);
    handlers.Add("UpDownCodeClick", this, &TFormBase::UpDownCodeClick);
    handlers.Add("EditCodeKeyDown", this, &TFormBase::EditCodeKeyDown);
    handlers.Add("LabelQenzClick", this, &TFormBase::LabelQenzClick);
    handlers.Add("LabelQenzMouseDown", this, &TFormBase::LabelQenzMouseDown);
    handlers.Add("LabelQenzMouseUp", this, &TFormBase::LabelQenzMouseUp);
    handlers.Add("ButtonExportClick", this, &TFormBase::ButtonExportClick);
    handlers.Add("EditPocetChange", this, &TFormBase::EditPocetChange);
    handlers.Add("FormCreate", this, &TFormBase::FormCreate);
    handlers.Add("ButtonImpExpClick", this, &TFormBase::ButtonImpExpClick);
    handlers.Add("RadioButtonCode39Click", this, &TFormBase::RadioButtonCode39Click);
    handlers.Add("MemoVstupChange", this, &TFormBase::MemoVstupChange);
}

// Fills in the check code for the text the form starts with. Unlike EditCodeChange it writes the
// result as it is and leaves CodeValid alone.
void TFormBase::FormCreate(TObject*) {
    const AnsiString code = EditCode->Text();
    EditCodeX->SetText(ComputeCheckCode(code, SelectedSymbology()));
}

void TFormBase::ButtonKonecClick(TObject*) { Close(); }

// One bad field is enough to disable the button. Callers must write their flag first, as the
// button is not updated by the flags themselves.
void TFormBase::UpdateExportButton() { ButtonExport->SetEnabled(CountValid != 0 && CodeValid != 0); }

// Code 39 is the fallback, so it is also the answer when no radio button is checked. A new
// symbology needs its own test before the last return.
TSymbology TFormBase::SelectedSymbology() {
    if (RadioButtonEAN13->Checked()) {
        return syEAN13;
    }
    if (RadioButtonEAN8->Checked()) {
        return syEAN8;
    }
    return syCode39;
}
