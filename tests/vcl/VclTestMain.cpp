#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// One headless QApplication for the whole program; units that need no Qt simply ignore it.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
