#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/WinMain.h"

#include <csignal>

// The class library creates the application object before the program's WinMain runs.
int main(int, char** argv) {
    // A write beyond the file-size limit must fail as on a full disk, which the program reports,
    // rather than end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program reads no command line: Qt sees only the program's name, so none of its options apply.
    char defaultName[] = "kalvix";
    int qtArgc = 1;
    char* qtArgv[] = {argv[0] != nullptr ? argv[0] : defaultName, nullptr};
    TApplication application(qtArgc, qtArgv);
    Application = &application;
    char noCommandLine[] = "";
    const int exitCode = WinMain(nullptr, nullptr, noCommandLine, SW_SHOW);
    Application = nullptr;
    return exitCode;
}
