// Reading ten years of one-minute logs (3653 daily files in year and month folders): file by file on one thread, and
// read ahead on all cores, as a range load reads them.
#include "BenchmarkData.h"

#include "LogFile.h"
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
            const TPreparedFile prepared = ahead ? *ahead->Take(file, reader) : reader.Prepare(file);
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

} // namespace

BENCHMARK_MAIN();
