// Ten years of one-minute logs (3653 daily files in year and month folders): read file by file on one thread and read
// ahead on all cores, and loaded as one range.
#include "BenchmarkData.h"
#include "RangeLoader.h"
#include "ReadFiles.h"

#include <benchmark/benchmark.h>

namespace {

const TGeneratedDays& tenYears()
{
    static const TGeneratedDays days(true, QStringLiteral("2015-01-01"), 3653);
    return days;
}

void ReadTenYears(benchmark::State& state)
{
    ReadFiles(state, tenYears().Files(), state.range(0) != 0);
}
// Wall time: reading ahead spends its time on other threads.
BENCHMARK(ReadTenYears)
    ->ArgName("read_ahead")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// The whole load of the range, as the viewer and the report do it: the scan, the files read ahead, the days filed.
void LoadTenYearsAsRange(benchmark::State& state)
{
    const QStringList files = tenYears().Files();
    for (auto _ : state) {
        const TRangeLoad load = LoadLogs(files.front(), files.back());
        if (!load.Analysis || load.Analysis->GetDayCount() != int(files.size()))
            state.SkipWithError("the ten years did not load whole");
    }
}
BENCHMARK(LoadTenYearsAsRange)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
