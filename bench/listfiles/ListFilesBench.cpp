// The export of a run and the file conversion against the least work their output takes (Floors.h),
// measured in the same run, and their peak memory for 1,000,000 and for 10,000,000 lines.

#include "bench/listfiles/Floors.h"
#include "listfiles/ConvertListFile.h"
#include "listfiles/ExportCodeRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Kept as long long so that the byte totals, 150,000,000 for one export, are computed in 64 bits.
constexpr long long ExportLines = 10'000'000;
constexpr long long ConversionLines = 1'000'000;

// A temporary directory on the disk of TMPDIR, the current one while the benchmarks run.
class WorkDirectory {
public:
    WorkDirectory()
    {
        // mkdtemp replaces the six X in place, so it needs a writable string, and dir can be taken
        // only after the call.
        std::string pattern = (fs::temp_directory_path() / "kalvix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir = pattern;
        // The list files have fixed names without a path, so the current directory decides where
        // the program's code and the floors find them.
        fs::current_path(dir);
    }
    ~WorkDirectory()
    {
        // Leaves the directory before it is deleted, so the process does not stay in one that no
        // longer exists.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(dir);
    }

private:
    fs::path dir;
};

// Kalvixin.txt of the given count of 13-digit EAN-13 lines with CR LF.
void WriteInputListFile(long long lines)
{
    // Even 10,000,000 numbers from this start on keep 12 digits. Each line already ends in its
    // check digit, so the conversion cuts "4006381333931" to 12 digits and appends the same 1
    // again.
    WriteEan13RunFloor("Kalvixin.txt", 400'638'133'393, lines);
}

void BM_ExportEan13(benchmark::State& state)
{
    for (auto _ : state)
        ExportCodeRun("123", static_cast<int>(ExportLines), syEAN13);
    // 15 bytes a line: 13 digits, CR and LF.
    state.SetBytesProcessed(state.iterations() * ExportLines * 15);
}

void BM_ExportEan13Floor(benchmark::State& state)
{
    for (auto _ : state) {
        // Removed inside the timed loop, so the floor's time includes dropping an earlier output
        // and creating the file afresh.
        std::remove("Kalvixout.txt");
        WriteEan13RunFloor("Kalvixout.txt", 123, ExportLines);
    }
    state.SetBytesProcessed(state.iterations() * ExportLines * 15);
}

void BM_ConvertEan13(benchmark::State& state)
{
    // Written before the loop, so making the input is not part of the measured time.
    WriteInputListFile(ConversionLines);
    for (auto _ : state)
        ConvertListFile(syEAN13);
    state.SetBytesProcessed(state.iterations() * ConversionLines * 15);
}

void BM_ConvertEan13Floor(benchmark::State& state)
{
    WriteInputListFile(ConversionLines);
    for (auto _ : state) {
        std::remove("Kalvixout.txt");
        ConvertEan13Floor("Kalvixin.txt", "Kalvixout.txt");
    }
    state.SetBytesProcessed(state.iterations() * ConversionLines * 15);
}

// One line of 100 MB: the reader keeps 1,024 bytes of it and drops the rest.
void BM_ConvertOneLineOf100MB(benchmark::State& state)
{
    {
        std::FILE* input = std::fopen("Kalvixin.txt", "wb");
        std::string chunk(1 << 20, '7');
        // 100 chunks of 1 MiB, 104,857,600 digits without a line end. The file must be closed
        // before the loop, since stdio may still hold the last bytes.
        for (int i = 0; i < 100; ++i)
            std::fwrite(chunk.data(), 1, chunk.size(), input);
        std::fclose(input);
    }
    for (auto _ : state)
        ConvertListFile(syEAN13);
    // Counts the input read; the output of this task is a single short line.
    state.SetBytesProcessed(state.iterations() * 100LL * (1 << 20));
}

// Peak resident memory (KiB) of a child that runs the task once; the child starts as a copy of this process.
template <class Task>
long PeakMemoryKiB(Task task)
{
    // A process's peak never falls again, so measuring in this process would carry over the peak
    // of earlier benchmarks. Each task gets a child of its own, which inherits the current
    // directory and so finds the same list files.
    pid_t child = fork();
    if (child == 0) {
        task();
        // _exit skips the exit handlers and does not flush stdio buffers copied from the parent,
        // which would otherwise print pending report text twice.
        _exit(0);
    }
    int status;
    rusage usage{};
    // Waits for this child and takes the usage of it alone; Linux gives ru_maxrss in KiB.
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

void BM_ExportPeakMemory(benchmark::State& state)
{
    long lines = static_cast<long>(state.range(0));
    long peak = 0;
    for (auto _ : state)
        peak = PeakMemoryKiB([lines] { ExportCodeRun("123", static_cast<int>(lines), syEAN13); });
    // The result is this counter; the time in the table also covers the fork and the wait.
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void BM_ConvertPeakMemory(benchmark::State& state)
{
    long lines = static_cast<long>(state.range(0));
    // The parent writes the input, so that work is not done in the measured child.
    WriteInputListFile(lines);
    long peak = 0;
    for (auto _ : state)
        peak = PeakMemoryKiB([] { ConvertListFile(syEAN13); });
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

// One pass per repetition; the median of the repetitions stands for a task.
BENCHMARK(BM_ExportEan13)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportEan13Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertEan13)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertEan13Floor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConvertOneLineOf100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// The argument becomes part of the benchmark's name, as in "BM_ExportPeakMemory/1000000", which is
// how Memory finds the two sizes.
BENCHMARK(BM_ExportPeakMemory)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConvertPeakMemory)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Prints the usual table, then each task against its floor and its goal, and the memory at both sizes.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated benchmarks report only aggregates, of which the median is kept and the mean
            // and deviations are passed over. Benchmarks without repetitions arrive as plain runs
            // and are kept as they are. The time is in the benchmark's own unit, here
            // milliseconds.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "median")
                realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
            auto peak = run.counters.find("peak_KiB");
            if (peak != run.counters.end())
                peakKiB[run.benchmark_name()] = peak->second.value;
        }
    }

    void Finalize() override
    {
        // Called after the last run, when both maps are filled.
        ConsoleReporter::Finalize();
        Ratio("export of 10,000,000 EAN-13 lines", "BM_ExportEan13", 2.5);
        Ratio("conversion of 1,000,000 lines", "BM_ConvertEan13", 3.0);
        Memory("export", "BM_ExportPeakMemory");
        Memory("conversion", "BM_ConvertPeakMemory");
    }

private:
    void Ratio(const char* what, const std::string& name, double goal)
    {
        // The slash ends the name, so "BM_ExportEan13/" does not also match
        // "BM_ExportEan13Floor/".
        std::string task = name + "/", floor = name + "Floor/";
        double taskTime = Find(realTime, task), floorTime = Find(realTime, floor);
        // Find gives 0 for a benchmark that did not run, as when a filter leaves it out. The line
        // is then not printed, and the division never meets a zero floor.
        if (taskTime <= 0 || floorTime <= 0)
            return;
        // For example, 500 ms against a floor of 250 ms is 2 x and meets a goal of 2.5.
        double ratio = taskTime / floorTime;
        std::printf("%s: %.0f ms against its floor's %.0f ms (medians): %.3g x, goal at most %.3g x: %s\n",
                    what, taskTime, floorTime, ratio, goal, ratio <= goal ? "met" : "MISSED");
    }

    void Memory(const char* what, const std::string& name)
    {
        // "/1000000" is also the beginning of "/10000000". When both sizes ran, the smaller is
        // still found first: the map is sorted, and the "/" that follows its number in the full
        // name comes before "0".
        double small = Find(peakKiB, name + "/1000000"), large = Find(peakKiB, name + "/10000000");
        if (small <= 0 || large <= 0)
            return;
        std::printf("%s peak memory: %.0f KiB for 1,000,000 lines, %.0f KiB for 10,000,000 lines\n", what, small,
                    large);
    }

    // Matches by prefix because the library appends settings such as "/iterations:1" and, for
    // aggregates, "_median" to the name. The first match in name order wins.
    static double Find(const std::map<std::string, double>& values, const std::string& prefix)
    {
        for (const auto& [name, value] : values)
            if (name.rfind(prefix, 0) == 0)
                return value;
        return 0;
    }

    std::map<std::string, double> realTime;
    std::map<std::string, double> peakKiB;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Must exist before the benchmarks run, since they read and write in the current directory; it
    // is deleted with its list files when main returns.
    WorkDirectory work;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
