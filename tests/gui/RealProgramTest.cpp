#include "tests/listfiles/FileSizeLimit.h"
#include "tests/support/NamedRow.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sstream>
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
    // The bound is inclusive so that a last empty entry is looked at too. At the last entry find
    // gives npos, min cuts that to the length, and start then moves past it and ends the loop.
    for (size_t start = 0; start <= directories.size();) {
        const size_t end = std::min(directories.find(':', start), directories.size());
        if (access((directories.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// How a child process starts: environment entries to set ("NAME=value") or to remove ("NAME"), its
// working directory, and descriptors of ours to give it as its standard error and as descriptor 3.
struct ChildSetup {
    std::vector<std::string> environment{};
    std::string directory{};
    int standardError = -1;
    int descriptor3 = -1;
};

// Starts argv[0] from PATH, as from a shell: with every signal at its default action; -1 on failure.
pid_t Spawn(const std::vector<std::string>& argv, const ChildSetup& setup = {}) {
    std::vector<std::string> environment;
    for (const std::string& entry : setup.environment) {
        if (entry.find('=') != std::string::npos) {
            environment.push_back(entry);
        }
    }
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const std::string& change : setup.environment) {
            changed = changed || change.substr(0, change.find('=')) == name;
        }
        if (!changed) {
            environment.push_back(text);
        }
    }
    std::vector<char*> args, envp;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!setup.directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, setup.directory.c_str());
    }
    if (setup.standardError >= 0) {
        posix_spawn_file_actions_adddup2(&actions, setup.standardError, 2);
    }
    if (setup.descriptor3 >= 0) {
        posix_spawn_file_actions_adddup2(&actions, setup.descriptor3, 3);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// Waits up to a deadline for the process to end; its wait status, or -1 if it is still running.
int WaitFor(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG returns at once while the process runs. A match also reaps the process, after
        // which its id must not be waited for or signalled again.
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
class RealProgramStart : public testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) {
            GTEST_SKIP() << "Xvfb and xdotool are needed to run the program itself";
        }
        int displayPipe[2];
        ASSERT_EQ(pipe(displayPipe), 0);
        xvfb_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                      {.descriptor3 = displayPipe[1]});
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
        // The time limit keeps a --sync command from hanging the test when its window never comes.
        return Output("DISPLAY=" + display_ + " timeout 20 xdotool " + arguments + " 2>/dev/null");
    }

    // The program on the virtual display, in the empty working directory.
    ChildSetup OnTheDisplay() const {
        return {{"DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb"}, directory_.Path().string()};
    }

    // The id of the first visible window whose name matches, once it shows; empty if none does.
    std::string ShownWindow(const std::string& name) {
        const std::string found = Xdotool("search --sync --onlyvisible --name '" + name + "'");
        return found.substr(0, found.find('\n'));
    }

    // Alt+K in the main window, then the exit status, which must be 0.
    void ExpectAltKEndsWithZero(const std::string& window) {
        Xdotool("windowfocus --sync " + window + " key alt+k");
        const int status = WaitFor(program_, std::chrono::seconds(20));
        ASSERT_NE(status, -1) << "the program did not end";
        program_ = -1;
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    std::string display_;
    TemporaryDirectory directory_;
    pid_t xvfb_ = -1;
    pid_t program_ = -1;
};

class RealProgram : public RealProgramStart, public testing::WithParamInterface<UserAction> {};

TEST_P(RealProgram, EndsWithExitCodeZero) {
    program_ = Spawn({KALVIX_PROGRAM}, OnTheDisplay());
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

// Were any of these options taken, the window would have another caption, size or place, or would not
// show on this display at all.
TEST_F(RealProgramStart, TakesNoQtOptionFromItsCommandLineAndOpensCentred) {
    program_ = Spawn({KALVIX_PROGRAM, "-qwindowtitle", "Jiny", "-qwindowgeometry", "200x100+0+0", "-display", ":4711",
                      "-platform", "minimal"},
                     OnTheDisplay());
    ASSERT_GT(program_, 0);
    const std::string window = ShownWindow("^Kalvix$");
    ASSERT_FALSE(window.empty()) << "the window did not show under its own caption";
    std::map<std::string, int> geometry;
    std::istringstream shell(Xdotool("getwindowgeometry --shell " + window));
    for (std::string line; std::getline(shell, line);) {
        geometry[line.substr(0, line.find('='))] = std::atoi(line.substr(line.find('=') + 1).c_str());
    }
    // The virtual screen is 800 x 600: half the room left over on each side.
    EXPECT_EQ(geometry["WIDTH"], 544);
    EXPECT_EQ(geometry["HEIGHT"], 540);
    EXPECT_EQ(geometry["X"], (800 - 544) / 2);
    EXPECT_EQ(geometry["Y"], (600 - 540) / 2);
    ExpectAltKEndsWithZero(window);
}

// A write beyond the file-size limit fails as on a full disk: the export says so and the window works on.
TEST_F(RealProgramStart, AFileSizeLimitStopsTheExportWithItsMessage) {
    constexpr rlim_t Room = 100'000;
    {
        // The child inherits the limit; Spawn gives it the signal's default action, as a shell would.
        const FileSizeLimit limit(Room);
        program_ = Spawn({KALVIX_PROGRAM}, OnTheDisplay());
    }
    ASSERT_GT(program_, 0);
    const std::string window = ShownWindow("^Kalvix$");
    ASSERT_FALSE(window.empty()) << "the window did not show";
    // From the code field Tab goes to the checked radio button, then to the count, whose text it selects.
    Xdotool("windowfocus --sync " + window + " key Tab Tab type 100000");
    Xdotool("key Tab space");
    const std::string message = ShownWindow("^Zpr.*va - Kalvix$");
    if (message.empty()) {
        const int status = WaitFor(program_, std::chrono::seconds(1));
        FAIL() << "no message came up; the program "
               << (status == -1          ? "runs on"
                   : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                         : "ended");
    }
    Xdotool("windowfocus --sync " + message + " key Return");
    EXPECT_EQ(fs::file_size(directory_ / "Kalvixout.txt"), Room) << "what fitted stays written";
    ExpectAltKEndsWithZero(window);
}

INSTANTIATE_TEST_SUITE_P(Roads, RealProgram,
                         testing::Values(UserAction{"AltK", "key alt+k"}, UserAction{"AltF4", "key alt+F4"},
                                         UserAction{"ClickOnKonec",
                                                    "mousemove --window WINDOW --sync 497 522 click 1"}),
                         RowName);

struct NoDisplay : NamedRow {
    std::vector<std::string> environment;
};

// A display number that no server here listens on.
std::string UnusedDisplay() {
    int number = 4711;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return ":" + std::to_string(number);
}

class WithoutADisplay : public testing::TestWithParam<NoDisplay> {};

TEST_P(WithoutADisplay, SaysSoInOneLineAndEndsWithAnErrorStatus) {
    int errorPipe[2];
    ASSERT_EQ(pipe(errorPipe), 0);
    const pid_t program =
        Spawn({KALVIX_PROGRAM}, {.environment = GetParam().environment, .standardError = errorPipe[1]});
    close(errorPipe[1]);
    ASSERT_GT(program, 0);
    std::string said;
    pollfd output{errorPipe[0], POLLIN, 0};
    char buffer[256];
    ssize_t got = 0;
    while (poll(&output, 1, 20000) == 1 && (got = read(errorPipe[0], buffer, sizeof buffer)) > 0) {
        said.append(buffer, static_cast<size_t>(got));
    }
    close(errorPipe[0]);
    int status = WaitFor(program, std::chrono::seconds(20));
    if (status == -1) {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        FAIL() << "the program runs on without a display";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status)
                                   << (WCOREDUMP(status) ? ", core dumped" : "");
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("needs a graphical display"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WithoutADisplay,
    testing::Values(NoDisplay{"NothingSet", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}},
                    NoDisplay{"XcbAsked", {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", "XDG_SESSION_TYPE"}},
                    NoDisplay{"DisplayWithoutServer",
                              {"DISPLAY=" + UnusedDisplay(), "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"}}),
    RowName);

}  // namespace
