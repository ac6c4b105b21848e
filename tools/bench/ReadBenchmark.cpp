// Reading speed of the log reader over a generated year of one-minute records.
#include "BenchmarkData.h"

#include "Chart.h"
#include "Day.h"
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

    for (auto _ : state) {
        TChart values, outputs;
        for (const QString& file : files) {
            TLogLines lines;
            TColumnUnits columns;
            CheckHeader(columns, ReadLogLines(file, lines));
            TDay day(GetFileDate(lines), &values, &outputs);
            ParseLines(day, lines, columns.PowerInWatts);
            benchmark::DoNotOptimize(day.VolumeSum);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = double(files.size());
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(ReadYearOfLogs)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
