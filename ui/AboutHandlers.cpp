#include "ui/Base.h"

#include "platform/rtl/WinExec.h"
#include "platform/rtl/WindowsConstants.h"
#include "ui/WebAddress.h"

// The web-address label behaves as a link: yellow while a button is held on it, blue again on the
// release; a left click opens the maker's web address. What WinExec returns is of no interest:
// when the command cannot start, nothing is reported.

void TFormBase::LabelQenzClick(TObject*) { WinExec(WebAddressCommand, SW_SHOW); }

void TFormBase::LabelQenzMouseDown(TObject*, TMouseButton, TShiftState, int, int) { LabelQenz->SetFontColor(clYellow); }

void TFormBase::LabelQenzMouseUp(TObject*, TMouseButton, TShiftState, int, int) { LabelQenz->SetFontColor(clBlue); }
