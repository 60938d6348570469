#pragma once

#include "tests/support/TemporaryDirectory.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// A stand-in program in a temporary directory put first on PATH: each run appends one line to a
// log, its arguments each in brackets ("[http://x][y]"). The old PATH comes back on destruction.
class RecordingProgram {
public:
    explicit RecordingProgram(const std::string& name = "xdg-open") {
        log_ = dir_ / "calls.log";
        const std::filesystem::path script = dir_ / name;
        std::ofstream(script) << "#!/bin/sh\n"
                                 "line=\n"
                                 "for word in \"$@\"; do line=\"$line[$word]\"; done\n"
                                 "printf '%s\\n' \"$line\" >> '"
                              << log_.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        setenv("PATH", (dir_.Path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~RecordingProgram() { setenv("PATH", oldPath_.c_str(), 1); }
    RecordingProgram(const RecordingProgram&) = delete;
    RecordingProgram& operator=(const RecordingProgram&) = delete;

    const std::filesystem::path& Directory() const { return dir_.Path(); }

    // The runs logged so far, one line each.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);) {
            calls.push_back(line);
        }
        return calls;
    }

    // Waits until at least count runs are logged, for a few seconds at most; returns the runs.
    std::vector<std::string> WaitForCalls(size_t count) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::string> calls = Calls();
        while (calls.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            calls = Calls();
        }
        return calls;
    }

private:
    TemporaryDirectory dir_;
    std::filesystem::path log_;
    std::string oldPath_;
};
