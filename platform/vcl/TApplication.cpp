/*
 * Runs the program's Qt application and owns its forms. The constructor starts Qt and sets style,
 * font, toolkit texts and the keyboard filter; Run then shows the first form adopted and processes
 * events until Terminate sets terminated_. Exceptions caught where events enter come through
 * HandleEventException to ShowException and end as a message box.
 */
#include "platform/vcl/TApplication.h"

#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/EventGuard.h"
#include "platform/vcl/ExceptionDisplay.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/GuiStart.h"
#include "platform/vcl/KeyboardRouter.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/Win1250.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTranslator>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : qt_(StartGui(argc, argv)), formOwner_(std::make_unique<TComponent>(nullptr)) {
    // The factory returns null when the style is not available; Qt's own choice then stays.
    if (QStyle* style = QStyleFactory::create("Windows")) {
        QApplication::setStyle(style);
    }
    // Hints and message boxes are written in the font of the window's own texts.
    QApplication::setFont(TFont().ToQFont());
    LoadToolkitTexts(QLocale::system());
    QApplication::setWindowIcon(QIcon(":/icons/MAINICON.ico"));
    // Installed on the application object, the filter sees events before their receivers do; its
    // parent deletes it.
    qt_->installEventFilter(new KeyboardRouter(qt_.get()));
    // The window's own close (Terminate) ends the loop; a closed message box must not.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    // Forms hold widgets, which must be destroyed while the QApplication in qt_ still exists.
    DestroyForms();
    formOwner_.reset();
}

void TApplication::Initialize() {}

void TApplication::LoadToolkitTexts(const QLocale& locale) {
    if (toolkitTexts_ != nullptr) {
        QCoreApplication::removeTranslator(toolkitTexts_.get());
    }
    toolkitTexts_ = std::make_unique<QTranslator>();
    // Without a translation for the language Qt keeps its own English texts.
    if (toolkitTexts_->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkitTexts_.get());
    }
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(ToUnicode(title));
}

void TApplication::AdoptForm(TForm* form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

void TApplication::DestroyForms() {
    // Ends only because a deleted form leaves its owner's list, so the list is read afresh on each
    // pass instead of being iterated.
    while (!formOwner_->Components().empty()) {
        delete formOwner_->Components().back();
    }
    mainForm_ = nullptr;
    terminated_ = false;
}

void TApplication::Run() {
    if (mainForm_ == nullptr || terminated_) {
        return;
    }
    mainForm_->Show();
    // exec can also return on a quit that did not come from Terminate; it is then entered again,
    // since only terminated_ ends the loop.
    while (!terminated_) {
        QApplication::exec();
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    QApplication::quit();
}

void TApplication::HandleException(const Exception& exception) { ShowException(exception); }

void TApplication::ShowException(const Exception& exception) {
    MessageBox(ExceptionDisplayText(exception.Message), title_, MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags) {
    QMessageBox box(mainForm_ != nullptr ? mainForm_->Widget() : nullptr);
    box.setWindowTitle(ToUnicode(caption));
    box.setText(ToUnicode(text));
    // Keeps Qt from rendering message text that looks like HTML as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon((flags & MB_ICONSTOP) != 0 ? QMessageBox::Critical : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // OK is the only button, so closing the box by other means gives the same result.
    return IDOK;
}

void HandleEventException(const Exception& exception) {
    if (Application != nullptr) {
        Application->HandleException(exception);
    }
}
