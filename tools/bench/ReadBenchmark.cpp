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

    TDayReader reader;
    for (auto _ : state) {
        for (const QString& file : files) {
            TLogLines lines;
            TReadingContext context;
            CheckHeader(context, ReadLogLines(file, lines));
            const TParsedDay day =
                reader.Read(GetFileDate(lines, context.Style), lines.Lines(), context.Style, context.PowerInWatts);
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
