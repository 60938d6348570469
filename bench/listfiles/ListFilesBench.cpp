// The export of a run and the file conversion against the least work that writes the same bytes
// (Floors.h), round by round in one run: each round times every task and its floor once, in turns, with
// the output file removed before each timing and the two outputs compared byte for byte after it. Prints
// each round, then per task the medians, their ratio and its goal; then the peak memory of an export of
// 1,000,000 and of 100,000,000 lines, each in a fresh process.
//   bench_listfiles [--rounds N]     (at least 5, default 7)

#include "bench/listfiles/Floors.h"
#include "listfiles/ConvertListFile.h"
#include "listfiles/ExportCodeRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ExportLines = 10'000'000;
constexpr int ConversionLines = 1'000'000;
constexpr const char* Output = "Kalvixout.txt";
constexpr const char* FloorOutput = "floor.txt";

// A temporary directory on the disk of TMPDIR, with one folder per task.
class WorkDirectory {
public:
    WorkDirectory() {
        std::string pattern = (fs::temp_directory_path() / "kalvix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
    }
    ~WorkDirectory() {
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir);
    }
    fs::path Folder(const std::string& name) const {
        fs::create_directories(dir / name);
        return dir / name;
    }

private:
    fs::path dir;
};

// Kalvixin.txt of alternating 12- and 13-digit EAN-13 lines, each ended by CR LF.
void WriteConversionInput(const fs::path& folder) {
    std::ofstream input(folder / "Kalvixin.txt", std::ios::binary);
    for (long long i = 0; i < ConversionLines; ++i) {
        std::string line = std::to_string(400'638'133'393LL + i * 7919);
        if (i % 2 == 1)
            line += static_cast<char>('0' + i % 10);
        input << line << "\r\n";
    }
}

// Kalvixin.txt of one line of 100 MB: the reader keeps 1,024 bytes of it and drops the rest.
void WriteOneLineInput(const fs::path& folder) {
    std::ofstream input(folder / "Kalvixin.txt", std::ios::binary);
    std::string chunk(1 << 20, '7');
    for (int i = 0; i < 100; ++i)
        input << chunk;
}

bool SameBytes(const char* first, const char* second) {
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    std::vector<char> left(1 << 20), right(1 << 20);
    while (a && b) {
        a.read(left.data(), static_cast<std::streamsize>(left.size()));
        b.read(right.data(), static_cast<std::streamsize>(right.size()));
        if (a.gcount() != b.gcount() ||
            std::memcmp(left.data(), right.data(), static_cast<std::size_t>(a.gcount())) != 0)
            return false;
    }
    return !a && !b;
}

struct Task {
    const char* name;
    double goal;  // largest ratio allowed; 0 for a task that is only watched
    fs::path folder;
    std::function<void()> kalvix;
    std::function<void()> floor;
    std::vector<double> kalvixMs{};
    std::vector<double> floorMs{};
};

double TimeMs(const std::function<void()>& run, const char* output) {
    std::remove(output);
    auto start = std::chrono::steady_clock::now();
    run();
    auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs one export in a child process started afresh and returns its peak resident memory in KiB.
long ExportPeakKiB(const char* self, long lines) {
    pid_t child = fork();
    if (child == 0) {
        std::string count = std::to_string(lines);
        execl(self, self, "--peak-export", count.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak-export") == 0) {
        ExportCodeRun("123", std::atoi(argv[2]), syEAN13);
        return 0;
    }
    int rounds = 7;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0)
        rounds = std::max(5, std::atoi(argv[2]));

    WorkDirectory work;
    std::vector<Task> tasks;
    tasks.push_back({"export of 10,000,000 EAN-13 lines from \"123\"", 2.0, work.Folder("ean13"),
                     [] { ExportCodeRun("123", ExportLines, syEAN13); },
                     [] { ExportEan13Floor(FloorOutput, 123, ExportLines); }});
    tasks.push_back({"export of 10,000,000 Code 39 lines from \"1\"", 10.0, work.Folder("code39"),
                     [] { ExportCodeRun("1", ExportLines, syCode39); },
                     [] { ExportCode39Floor(FloorOutput, 1, ExportLines); }});
    tasks.push_back({"conversion of 1,000,000 lines of 12 and 13 digits", 1.3, work.Folder("convert"),
                     [] { ConvertListFile(syEAN13); }, [] { ConvertEan13Floor("Kalvixin.txt", FloorOutput); }});
    tasks.push_back({"conversion of one line of 100 MB", 0, work.Folder("oneline"), [] { ConvertListFile(syEAN13); },
                     [] { ConvertEan13Floor("Kalvixin.txt", FloorOutput); }});
    WriteConversionInput(tasks[2].folder);
    WriteOneLineInput(tasks[3].folder);

    bool identical = true;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d:", round);
        for (Task& task : tasks) {
            fs::current_path(task.folder);
            // In turns, so that a drift of the machine's speed weighs on both sides alike.
            if (round % 2 == 1) {
                task.floorMs.push_back(TimeMs(task.floor, FloorOutput));
                task.kalvixMs.push_back(TimeMs(task.kalvix, Output));
            } else {
                task.kalvixMs.push_back(TimeMs(task.kalvix, Output));
                task.floorMs.push_back(TimeMs(task.floor, FloorOutput));
            }
            if (!SameBytes(Output, FloorOutput)) {
                std::printf(" [%s: the outputs differ]", task.name);
                identical = false;
            }
            std::remove(Output);
            std::remove(FloorOutput);
            std::printf("  %.0f/%.0f ms", task.kalvixMs.back(), task.floorMs.back());
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("\nmedians of %d rounds (Kalvix against its floor):\n", rounds);
    bool met = identical;
    for (const Task& task : tasks) {
        double kalvix = Median(task.kalvixMs), floor = Median(task.floorMs), ratio = kalvix / floor;
        std::printf("%-52s %7.0f ms %7.0f ms %6.2f x", task.name, kalvix, floor, ratio);
        if (task.goal > 0) {
            std::printf("  goal <= %.1f x: %s", task.goal, ratio <= task.goal ? "met" : "MISSED");
            met = met && ratio <= task.goal;
        }
        std::printf("\n");
    }

    fs::current_path(tasks[0].folder);
    long small = ExportPeakKiB("/proc/self/exe", 1'000'000);
    long large = ExportPeakKiB("/proc/self/exe", 100'000'000);
    std::remove(Output);
    std::printf("export peak memory: %ld KiB for 1,000,000 lines, %ld KiB for 100,000,000 lines: %s\n", small, large,
                small > 0 && large > 0 && large - small <= 1024 ? "flat" : "NOT FLAT");
    std::printf("outputs %s\n", identical ? "byte-identical in every round" : "DIFFER");
    return met ? 0 : 1;
}
