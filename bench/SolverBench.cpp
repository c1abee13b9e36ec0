/*
 * Times the count and the sentence that reports it; DoNotOptimize keeps the compiler from dropping
 * a result that nothing else uses.
 */
#include "EntryCodeCount.h"
#include "ResultMessage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CountEntryCodes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(CountEntryCodes());
}
BENCHMARK(BM_CountEntryCodes);

void BM_ResultMessage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ResultMessage(320));
}
BENCHMARK(BM_ResultMessage);

} // namespace
