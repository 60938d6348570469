#pragma once

// The main window, unit Base. Its controls and their initial values come from the form resource
// (resources/Base.dfm); the resource binds the published handlers below to the controls' events.
// Typing or stepping the code shows its check code in EditCodeX at once; the input list box is
// converted line by line into the output list box; the buttons export a run of codes and convert
// Kalvixin.txt into Kalvixout.txt. Every computation goes through ComputeCheckCode with the
// symbology of the checked radio button.

#include "checkcode/ComputeCheckCode.h"
#include "platform/vcl/TBevel.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TGroupBox.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TRadioButton.h"
#include "platform/vcl/TUpDown.h"

class TFormBase : public TForm {
public:  // published fields, in declared order
    TButton* ButtonKonec;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TGroupBox* GroupBox;
    TEdit* EditCode;
    TUpDown* UpDownCode;
    TRadioButton* RadioButtonEAN13;
    TRadioButton* RadioButtonEAN8;
    TLabel* Label1;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* LabelQenz;
    TImage* Image1;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TEdit* EditCodeX;
    TButton* ButtonExport;
    TEdit* EditPocet;
    TLabel* Label7;
    TButton* ButtonImpExp;
    TLabel* Label11;
    TRadioButton* RadioButtonCode39;
    TMemo* MemoVstup;
    TMemo* MemoVystup;
    TBevel* Bevel1;
    TBevel* Bevel2;
    TLabel* Label12;
    TLabel* Label13;

public:  // published handlers, in declared order
    void ButtonKonecClick(TObject* Sender);
    void RadioButtonEAN13Click(TObject* Sender);
    void RadioButtonEAN8Click(TObject* Sender);
    void EditCodeChange(TObject* Sender);
    void UpDownCodeClick(TObject* Sender, TUDBtnType Button);
    void EditCodeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void LabelQenzClick(TObject* Sender);
    void LabelQenzMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void LabelQenzMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonExportClick(TObject* Sender);
    void EditPocetChange(TObject* Sender);
    void FormCreate(TObject* Sender);
    void ButtonImpExpClick(TObject* Sender);
    void RadioButtonCode39Click(TObject* Sender);
    void MemoVstupChange(TObject* Sender);

public:
    explicit TFormBase(TComponent* Owner);

    void UpdateExportButton();
    TSymbology SelectedSymbology();

protected:
    void DeclarePublished(TPublishedFields& fields, TPublishedHandlers& handlers) override;
};

// Points to the main window from the start of its construction.
extern TFormBase* FormBase;
// 1 while the export count is an integer above 0; written only by EditPocetChange.
extern int CountValid;
// 1 while the code field is not empty; written only by EditCodeChange.
extern int CodeValid;
