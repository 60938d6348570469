#include "platform/vcl/TApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The class library has one application object per process; the tests share it. It is made only when
// tests run, so listing them needs no display.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        application = std::make_unique<TApplication>(argc, argv);
        Application = application.get();
    }
    void TearDown() override {
        Application = nullptr;
        application.reset();
    }

private:
    int argc = 1;
    char name[8] = "kalvix";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<TApplication> application;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
