#include "ui/Base.h"

// Not built yet: the handlers below do nothing so far.
void TFormBase::LabelQenzClick(TObject*) {}
void TFormBase::LabelQenzMouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
void TFormBase::LabelQenzMouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
