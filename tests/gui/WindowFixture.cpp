/*
 * Builds and tears down the main form around a case. Form() and Window() dereference the global
 * FormBase, so they may be used only between SetUp and TearDown.
 */
#include "tests/gui/WindowFixture.h"

#include "platform/vcl/TApplication.h"
#include "platform/vcl/Win1250.h"

#include <QApplication>

void WindowFixture::SetUp() {
    Application->DestroyForms();
    CountValid = 1;
    CodeValid = 1;
    Application->SetTitle("Qenz Kalvix");
    Application->CreateForm(FormBase);
    ASSERT_NE(FormBase, nullptr);
    FormBase->Show();
    // Widget focus, and with it FocusedControl(), needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FormBase->Widget()));
}

void WindowFixture::TearDown() {
    Application->DestroyForms();
    FormBase = nullptr;
}

AnsiString WindowFixture::Ansi(const char* utf8) { return ToAnsi(QString::fromUtf8(utf8)); }

TControl* WindowFixture::FocusedControl() { return TControl::FromWidget(QApplication::focusWidget()); }
