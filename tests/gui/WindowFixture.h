#pragma once

#include "ui/Base.h"

#include <gtest/gtest.h>

#include <QTest>

// A fresh main window per case, built and shown as start-up does, with the unit's globals back at
// their start values, so no case depends on another.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TFormBase& Form() { return *FormBase; }
    static QWidget* WidgetOf(TControl* control) { return control->Widget(); }
    static AnsiString Ansi(const char* utf8);
};
