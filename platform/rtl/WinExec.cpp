#include "platform/rtl/WinExec.h"

#include "platform/rtl/WindowsConstants.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/close_range.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// What Windows returns once the program has started; any value above 31 means success.
constexpr unsigned StartedResult = 33;

std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* c = line; *c != '\0'; ++c) {
        if (*c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((*c == ' ' || *c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word.push_back(*c);
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

bool IsExplorer(const std::string& word) {
    std::string lower;
    for (char c : word) {
        lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return lower == "explorer" || lower == "explorer.exe";
}

// access alone takes a directory or a FIFO with execute bits for a program; the search goes past them.
bool IsProgramFile(const std::string& file) {
    struct stat status;
    return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(file.c_str(), X_OK) == 0;
}

// The file that runs for a program word, or "" when there is none.
std::string FindProgram(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return IsProgramFile(program) ? program : std::string();
    }
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        const size_t end = directories.find(':', start);
        std::string directory = directories.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (directory.empty()) {
            directory = ".";
        }
        const std::string candidate = directory + "/" + program;
        if (IsProgramFile(candidate)) {
            return candidate;
        }
        if (end == std::string::npos) {
            return std::string();
        }
        start = end + 1;
    }
}

// Runs in the grandchild, between fork and exec: only async-signal-safe calls here. The program
// starts in a session of its own and inherits no descriptor but the standard three.
[[noreturn]] void ExecProgram(const char* file, char* const* argv, int statusPipe) {
    setsid();
    syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
    execve(file, argv, environ);
    const int error = errno;
    ssize_t ignored = write(statusPipe, &error, sizeof error);
    (void)ignored;
    _exit(127);
}

unsigned ResultOfExecError(int error) { return error == ENOEXEC ? ERROR_BAD_FORMAT : ERROR_FILE_NOT_FOUND; }

}  // namespace

unsigned WinExec(const char* commandLine, unsigned) {
    std::vector<std::string> words = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (words.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (IsExplorer(words[0])) {
        words[0] = "xdg-open";
    }
    const std::string file = FindProgram(words[0]);
    if (file.empty()) {
        return ERROR_FILE_NOT_FOUND;
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful exec closes it empty.
    int statusPipe[2];
    if (pipe2(statusPipe, O_CLOEXEC) != 0) {
        return 0;
    }
    // Two forks: the middle process ends at once and is reaped here, so the program becomes the
    // child of init and nobody has to wait for it.
    const pid_t middle = fork();
    if (middle < 0) {
        ::close(statusPipe[0]);
        ::close(statusPipe[1]);
        return 0;
    }
    if (middle == 0) {
        ::close(statusPipe[0]);
        const pid_t program = fork();
        if (program == 0) {
            ExecProgram(file.c_str(), argv.data(), statusPipe[1]);
        }
        if (program < 0) {
            const int error = EAGAIN;
            ssize_t ignored = write(statusPipe[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }
    ::close(statusPipe[1]);
    while (waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(statusPipe[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(statusPipe[0]);
    if (got <= 0) {
        return StartedResult;
    }
    return error == EAGAIN ? 0 : ResultOfExecError(error);
}
