// Ten years of one-minute logs (3653 daily files in year and month folders): read file by file on one thread and read
// ahead on all cores, and loaded as one range.
#include "BenchmarkData.h"

#include "LogFile.h"
#include "RangeLoader.h"
#include "ReadAhead.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

const TGeneratedDays& tenYears()
{
    static const TGeneratedDays days(true, QStringLiteral("2015-01-01"), 3653);
    return days;
}

void ReadTenYears(benchmark::State& state)
{
    const bool readAhead = state.range(0) != 0;
    const QStringList files = tenYears().Files();
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    TFileReader reader;
    for (auto _ : state) {
        std::optional<TReadAhead> ahead;
        if (readAhead)
            ahead.emplace(files);
        for (const QString& file : files) {
            const TPreparedFile prepared = ahead ? ahead->TakeNext(reader) : reader.Prepare(file);
            if (!prepared.Body || !prepared.Body->Date)
                state.SkipWithError("a file was not read whole");
            benchmark::DoNotOptimize(prepared.Body->Day.VolumeSum);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = double(files.size());
    state.counters["MB"] = double(bytes) / 1e6;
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
        TChart values, outputs;
        const TRangeLoad load = LoadRange(files.front(), files.back(), values, outputs);
        if (!load.Analysis || load.Analysis->GetDayCount() != int(files.size()))
            state.SkipWithError("the ten years did not load whole");
    }
}
BENCHMARK(LoadTenYearsAsRange)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
