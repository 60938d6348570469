#include "ui/Base.h"

// Not built yet: the handlers below do nothing so far.
void TFormBase::ButtonImpExpClick(TObject*) {}
