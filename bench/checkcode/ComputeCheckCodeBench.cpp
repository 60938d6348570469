// Cost of one check-code computation per symbology, of refusing an over-long text, and of one match of each
// of the system's patterns. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=7 to compare them side by side.
#include "checkcode/ComputeCheckCode.h"
#include "matcher/MatchPattern.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ComputeCheckCodeOnce(benchmark::State& state, const std::string& text, TSymbology symbology) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeCheckCode(text, symbology));
}

void MatchPatternOnce(benchmark::State& state, const char* subject, const char* pattern) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchPattern(subject, pattern));
}

// Longer than the 12 digits of EAN-13, so the length test refuses it before the code buffer is set
// up.
const std::string OverLong(1000, '7');

BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN13, std::string("400638133393"), syEAN13);
// The template supplies nine zeros: "123" is matched as "000000000123" and gives "0000000001236".
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN13_Padded, std::string("123"), syEAN13);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN8, std::string("9638507"), syEAN8);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, Code39, std::string("CODE39"), syCode39);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, Code39_Fifteen, std::string("ABCDEFGHIJKLMNO"), syCode39);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, OverLong_1000, OverLong, syEAN13);

// The matcher gets the bare subject without padding, so it must already have the 12 digits that
// "12N" takes.
BENCHMARK_CAPTURE(MatchPatternOnce, EAN13, "400638133393", PatternEAN13);
BENCHMARK_CAPTURE(MatchPatternOnce, EAN8, "9638507", PatternEAN8);
BENCHMARK_CAPTURE(MatchPatternOnce, Code39, "CODE39", PatternCode39);
BENCHMARK_CAPTURE(MatchPatternOnce, Code39_Fifteen, "ABCDEFGHIJKLMNO", PatternCode39);

}  // namespace
