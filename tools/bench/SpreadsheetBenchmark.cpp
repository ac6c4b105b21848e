// The work the spreadsheet button does on the window's thread before a program starts, for one full day:
// the comma copy written in one step, and LibreOffice's import option.
#include "FullDay.h"
#include "SpreadsheetFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void WriteCommaCopyOfADay(benchmark::State& state)
{
    const QByteArray day = FullDayText();
    const QTemporaryDir cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCommaCopy(QStringLiteral("20240615.csv"), day, cache.path()));
    state.SetBytesProcessed(state.iterations() * day.size());
}
BENCHMARK(WriteCommaCopyOfADay)->Unit(benchmark::kMicrosecond);

void ImportOptionOfADay(benchmark::State& state)
{
    const QByteArray day = FullDayText();
    for (auto _ : state)
        benchmark::DoNotOptimize(LibreOfficeImportOption(day, 2));
    state.SetBytesProcessed(state.iterations() * day.size());
}
BENCHMARK(ImportOptionOfADay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
