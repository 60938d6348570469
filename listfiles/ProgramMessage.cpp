/*
 * Shows message texts through the global Application object.
 */
#include "listfiles/ProgramMessage.h"

#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TApplication.h"
#include "ui/BaseTexts.h"

// Application must already point to a live object here.
void ShowProgramMessage(const char* text) { Application->MessageBox(text, BaseTexts::MessageCaption, MB_OK); }
