#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/TComponent.h"

#include <memory>
#include <new>

class QApplication;
class QLocale;
class QTranslator;
class TForm;

// The class library's application object. One exists for the life of the process, created by the
// layer's main() before WinMain runs; it owns the forms it creates.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Qt's own texts (the edit boxes' context menus, say) in the locale's language, as the system gives
    // them in the user's language; English where Qt has no translation. Start-up loads the system's.
    void LoadToolkitTexts(const QLocale& locale);

    void SetTitle(const AnsiString& title);
    const AnsiString& Title() const { return title_; }

    // Creates a form of FormClass owned by the application. The reference points to it from the
    // start of its construction and is reset to null when the construction fails; the first
    // form becomes the main form. OnCreate runs once the form is built and bound.
    template <class FormClass>
    void CreateForm(FormClass*& reference);

    // Shows the main form and processes messages until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // What the message loop does with an exception that escaped a handler.
    void HandleException(const Exception& exception);
    // The exception display: the message with a full stop, the title as caption, the stop icon.
    void ShowException(const Exception& exception);

    // A message box owned by the application and modal for all its windows; returns the button.
    int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags);

    TForm* MainForm() const { return mainForm_; }

    // Destroys the forms, so that a new main form can be created (the tests start each case anew).
    void DestroyForms();

private:
    void AdoptForm(TForm* form);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QTranslator> toolkitTexts_;
    AnsiString title_;
    TForm* mainForm_ = nullptr;
    std::unique_ptr<TComponent> formOwner_;
    bool terminated_ = false;
};

extern TApplication* Application;

template <class FormClass>
void TApplication::CreateForm(FormClass*& reference) {
    void* storage = ::operator new(sizeof(FormClass));
    reference = static_cast<FormClass*>(storage);
    FormClass* form = nullptr;
    try {
        form = new (storage) FormClass(formOwner_.get());
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    try {
        form->BindPublished();
    } catch (...) {
        reference = nullptr;
        delete form;
        throw;
    }
    AdoptForm(form);
    form->DoCreate();
}
