#include "ui/Base.h"

// Not built yet: the handlers below do nothing so far.
void TFormBase::EditCodeChange(TObject*) {}
void TFormBase::UpDownCodeClick(TObject*, TUDBtnType) {}
void TFormBase::EditCodeKeyDown(TObject*, Word&, TShiftState) {}
