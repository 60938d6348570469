// Cost of writing one line value of the export as text: a whole number as the export's runs give, and
// values that need the rounding to 15 digits: one with few exact digits, one whose shortest text is short,
// one that needs all 18 digits.
#include "platform/rtl/FloatToStr.h"

#include <benchmark/benchmark.h>

namespace {

void FloatToStrOnce(benchmark::State& state, double value) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FloatToStr(value));
}

BENCHMARK_CAPTURE(FloatToStrOnce, Whole_123, 123.0);
BENCHMARK_CAPTURE(FloatToStrOnce, Whole_FifteenNines, 999999999999999.0);
BENCHMARK_CAPTURE(FloatToStrOnce, Whole_TenToThe15, 1e15);
BENCHMARK_CAPTURE(FloatToStrOnce, Fraction_12_5, 12.5);
BENCHMARK_CAPTURE(FloatToStrOnce, Fraction_1_1, 1.1);
BENCHMARK_CAPTURE(FloatToStrOnce, Fraction_OneThird, 1.0 / 3);

}  // namespace
