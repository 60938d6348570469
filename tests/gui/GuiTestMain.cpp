#include "platform/vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The class library creates one application object per process; the tests share it and
// create a fresh main window for each case.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    Application = &application;
    const int result = RUN_ALL_TESTS();
    Application = nullptr;
    return result;
}
