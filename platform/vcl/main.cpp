#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/WinMain.h"

// The class library creates the application object before the program's WinMain runs.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Application = &application;
    char noCommandLine[] = "";
    const int exitCode = WinMain(nullptr, nullptr, noCommandLine, SW_SHOW);
    Application = nullptr;
    return exitCode;
}
