#include "ui/Base.h"

// Not built yet: the handlers below do nothing so far.
void TFormBase::RadioButtonEAN13Click(TObject*) {}
void TFormBase::RadioButtonEAN8Click(TObject*) {}
void TFormBase::RadioButtonCode39Click(TObject*) {}
