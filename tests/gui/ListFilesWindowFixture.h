#pragma once

#include "tests/gui/WindowFixture.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/TemporaryDirectory.h"

// The real window with a fresh temporary current directory, where the list files live.
class ListFilesWindowFixture : public WindowFixture, protected TemporaryCurrentDirectory {
protected:
    // Replaces a field's whole text as a user would: select all, then type.
    static void TypeInto(TControl* field, const char* text);
    // Clicks a button with the mouse and closes every message box the click opens.
    static std::vector<ShownBox> Click(TControl* button);
};
