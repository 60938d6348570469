#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "";
    for (size_t start = 0; start <= directories.size();) {
        const size_t end = std::min(directories.find(':', start), directories.size());
        if (access((directories.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Starts argv[0] from PATH with extra environment entries and a working directory; -1 on failure.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
            const std::string& directory, int descriptor3 = -1) {
    std::vector<std::string> environment = extraEnvironment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& extra : extraEnvironment) {
            replaced = replaced || text.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0;
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    std::vector<char*> args, envp;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    if (descriptor3 >= 0) {
        posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);
    }
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Waits up to a deadline for the process to end; its wait status, or -1 if it is still running.
int WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        pclose(pipe);
    }
    return output;
}

struct UserAction : NamedRow {
    const char* xdotool;  // arguments after "xdotool", WINDOW standing for the window's id
};

// The real program in a virtual X server without a window manager, in an empty working directory.
class RealProgram : public testing::TestWithParam<UserAction> {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) {
            GTEST_SKIP() << "Xvfb and xdotool are needed to run the program itself";
        }
        int displayPipe[2];
        ASSERT_EQ(pipe(displayPipe), 0);
        xvfb_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"}, {}, "",
                      displayPipe[1]);
        close(displayPipe[1]);
        ASSERT_GT(xvfb_, 0);
        pollfd ready{displayPipe[0], POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 20000), 1) << "Xvfb gave no display";
        char number[16] = {};
        ASSERT_GT(read(displayPipe[0], number, sizeof number - 1), 0);
        close(displayPipe[0]);
        display_ = ":" + std::to_string(std::atoi(number));
    }

    void TearDown() override {
        if (program_ > 0 && WaitFor(program_, std::chrono::seconds(0)) == -1) {
            kill(program_, SIGKILL);
            waitpid(program_, nullptr, 0);
        }
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
    }

    std::string Xdotool(const std::string& arguments) {
        return Output("DISPLAY=" + display_ + " timeout 20 xdotool " + arguments + " 2>/dev/null");
    }

    std::string display_;
    TemporaryDirectory directory_;
    pid_t xvfb_ = -1;
    pid_t program_ = -1;
};

TEST_P(RealProgram, EndsWithExitCodeZero) {
    program_ = Spawn({KALVIX_PROGRAM}, {"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"}, directory_.Path().string());
    ASSERT_GT(program_, 0);
    const std::string window = Xdotool("search --sync --onlyvisible --name '^Kalvix$'");
    ASSERT_FALSE(window.empty()) << "the window did not show";
    const std::string id = window.substr(0, window.find('\n'));
    Xdotool("windowfocus --sync " + id);
    std::string action = GetParam().xdotool;
    if (const size_t at = action.find("WINDOW"); at != std::string::npos) {
        action.replace(at, 6, id);
    }
    Xdotool(action);
    const int status = WaitFor(program_, std::chrono::seconds(20));
    ASSERT_NE(status, -1) << "the program did not end";
    program_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_empty(directory_.Path())) << "ending writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, RealProgram,
    testing::Values(UserAction{"AltK", "key alt+k"}, UserAction{"AltF4", "key alt+F4"},
                    UserAction{"ClickOnKonec", "mousemove --window WINDOW --sync 497 522 click 1"}),
    RowName);

}  // namespace
