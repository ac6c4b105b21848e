// The work the spreadsheet button does on the window's thread before a program starts, for one full day:
// the copy written in one step (the comma copy for English users, language code 2, the bytes as they are for
// German users, code 1), and LibreOffice's import option.
#include "FullDay.h"
#include "SpreadsheetFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void WriteCopyOfADay(benchmark::State& state)
{
    const QByteArray day = FullDayText();
    const QTemporaryDir cache;
    const auto language = std::int8_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSpreadsheetCopy(QStringLiteral("20240615.csv"), day, language, cache.path()));
    state.SetBytesProcessed(state.iterations() * day.size());
}
BENCHMARK(WriteCopyOfADay)->Arg(2)->Arg(1)->Unit(benchmark::kMicrosecond);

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
