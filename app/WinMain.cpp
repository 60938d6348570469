#include "platform/vcl/WinMain.h"

#include "platform/vcl/TApplication.h"
#include "ui/Base.h"

// The program reads no command line and takes the show command from the class library.
int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->SetTitle("Qenz Kalvix");
        Application->CreateForm(FormBase);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    }
    return 0;
}
