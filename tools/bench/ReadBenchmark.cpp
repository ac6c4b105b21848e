// Reading speed of the log reader over a generated year of one-minute records.
#include "BenchmarkData.h"
#include "ReadFiles.h"

#include <benchmark/benchmark.h>

namespace {

// One thread's share of loading a range.
void ReadYearOfLogs(benchmark::State& state)
{
    const TGeneratedYear year(false);
    ReadFiles(state, year.Files(), false);
}
BENCHMARK(ReadYearOfLogs)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
