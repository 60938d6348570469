#include "platform/vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

// One application object per process, as the class library has; each case makes its own controls.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    Application = &application;
    const int result = RUN_ALL_TESTS();
    Application = nullptr;
    return result;
}
