// Cost of one check-code computation per symbology, of refusing an over-long text, of the two ways to
// clear its 257-byte work buffer, and of one match of each of the system's patterns. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=7 to compare them side by side.
#include "checkcode/ComputeCheckCode.h"
#include "matcher/MatchPattern.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace {

void ComputeCheckCodeOnce(benchmark::State& state, const std::string& text, TSymbology symbology) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeCheckCode(text, symbology));
}

void MatchPatternOnce(benchmark::State& state, const char* subject, const char* pattern) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchPattern(subject, pattern));
}

// Keeps the cleared buffer alive, as the matcher's call does.
__attribute__((noinline)) void UseBuffer(char* buffer) {
    benchmark::DoNotOptimize(buffer);
    benchmark::ClobberMemory();
}

void ClearWithBraces(benchmark::State& state) {
    for (auto _ : state) {
        char buffer[CodeBufferSize] = {};
        UseBuffer(buffer);
    }
}

template <std::size_t... Word>
void ClearWords(char* buffer, std::index_sequence<Word...>) {
    constexpr std::uint64_t zero = 0;
    (std::memcpy(buffer + 8 * Word, &zero, 8), ...);
    buffer[CodeBufferSize - 1] = '\0';
}

// The way ComputeCheckCode clears its buffer.
void ClearWithWordStores(benchmark::State& state) {
    for (auto _ : state) {
        char buffer[CodeBufferSize];
        ClearWords(buffer, std::make_index_sequence<CodeBufferSize / 8>{});
        UseBuffer(buffer);
    }
}

const std::string OverLong(1000, '7');

BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN13, std::string("400638133393"), syEAN13);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN13_Padded, std::string("123"), syEAN13);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, EAN8, std::string("9638507"), syEAN8);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, Code39, std::string("CODE39"), syCode39);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, Code39_Fifteen, std::string("ABCDEFGHIJKLMNO"), syCode39);
BENCHMARK_CAPTURE(ComputeCheckCodeOnce, OverLong_1000, OverLong, syEAN13);

BENCHMARK(ClearWithBraces);
BENCHMARK(ClearWithWordStores);

BENCHMARK_CAPTURE(MatchPatternOnce, EAN13, "400638133393", PatternEAN13);
BENCHMARK_CAPTURE(MatchPatternOnce, EAN8, "9638507", PatternEAN8);
BENCHMARK_CAPTURE(MatchPatternOnce, Code39, "CODE39", PatternCode39);
BENCHMARK_CAPTURE(MatchPatternOnce, Code39_Fifteen, "ABCDEFGHIJKLMNO", PatternCode39);

}  // namespace
