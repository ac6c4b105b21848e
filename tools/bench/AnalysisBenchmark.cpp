// Loading a generated year (366 daily files in year and month folders) as one range analysis, file by file on one
// thread and read ahead on all cores, and the memory the loaded analysis holds.
#include "BenchmarkData.h"

#include "RangeLoader.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// Kilobytes of a line of /proc/self/status such as "VmHWM:".
double statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).simplified().split(' ').front().toDouble();
    }
    return 0;
}

void LoadYearAsRange(benchmark::State& state)
{
    const TRangeReading reading = state.range(0) != 0 ? TRangeReading::AllCores : TRangeReading::OneByOne;
    const TGeneratedYear year(true);
    const QStringList files = year.Files();
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    // Freed memory stays resident between the benchmark's runs, so the baseline is the one before the first run.
    static const double baselineKilobytes = statusKilobytes("VmRSS:");
    for (auto _ : state) {
        const TRangeLoad load = LoadLogs(files.front(), files.back(), {}, reading);
        if (!load.Analysis || load.Analysis->GetDayCount() != 366)
            state.SkipWithError("the year did not load whole");
    }
    const double peakAboveBaseline = (statusKilobytes("VmHWM:") - baselineKilobytes) * 1024;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["peak_MB_above_baseline"] = peakAboveBaseline / 1e6;
    state.counters["peak_per_file_byte"] = peakAboveBaseline / double(bytes);
}
// Wall time: reading ahead spends its time on other threads.
BENCHMARK(LoadYearAsRange)
    ->ArgName("read_ahead")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace

BENCHMARK_MAIN();
