#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"

class TForm;
class TComponent;

// The class library's application object. One exists for the life of the process,
// created by the layer's main() before WinMain runs.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();

    void SetTitle(const AnsiString& title);
    const AnsiString& Title() const;

    void Run();
    void Terminate();
    bool Terminated() const;

    // Shows an exception that escaped a handler; the message loop goes on.
    void HandleException(const Exception& exception);
    void ShowException(const Exception& exception);

    // A modal message box owned by the application; returns the button pressed (IDOK).
    int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags);

    TForm* MainForm() const;
};

extern TApplication* Application;
