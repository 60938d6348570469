#pragma once

#include "platform/rtl/AnsiString.h"

class TComponent;
class TControl;

// Creates a control of the class that the form resource names; an unknown class raises Exception.
TControl* CreateControl(const AnsiString& className, TComponent* owner);
