// Reading speed of the log reader over a generated year of one-minute records.
#include "BenchmarkData.h"

#include "LogFile.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

void ReadYearOfLogs(benchmark::State& state)
{
    const TGeneratedYear year(false);
    const QStringList files = year.Files();
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    // One thread's share of loading a range: each file read by itself, as far as its own header allows.
    TFileReader reader;
    for (auto _ : state) {
        for (const QString& file : files) {
            const TPreparedFile prepared = reader.Prepare(file);
            if (!prepared.Body || !prepared.Body->Date)
                state.SkipWithError("a file was not read whole");
            benchmark::DoNotOptimize(prepared.Body->Day.VolumeSum);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = double(files.size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(ReadYearOfLogs)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
