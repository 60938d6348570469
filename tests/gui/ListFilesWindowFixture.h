#pragma once

#include "tests/support/MessageBoxCatcher.h"
#include "tests/gui/WindowFixture.h"

#include <filesystem>
#include <string>

// The real window with a fresh temporary current directory, where the list files live.
class ListFilesWindowFixture : public WindowFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static void WriteFile(const char* name, const std::string& bytes);
    static std::string ReadFile(const char* name);

    // Replaces a field's whole text as a user would: select all, then type.
    static void TypeInto(TControl* field, const char* text);
    // Clicks a button with the mouse and closes every message box the click opens.
    static std::vector<ShownBox> Click(TControl* button);

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};
