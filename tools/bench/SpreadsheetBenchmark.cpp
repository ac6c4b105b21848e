// The work the spreadsheet button does on the window's thread before a program starts, for one full day:
// the comma copy written in one step, and LibreOffice's import option.
#include "SpreadsheetFile.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Every one of the thirteen columns holds a value at every minute.
QByteArray fullDay()
{
    QByteArray text = "dd.mm.yy hh:mm;T1[\xB0"
                      "C];T2;T3;T4;T5;T6;Tds;V'[l/min];P[kW];R1;R2;R3;R!\r\n";
    for (int minute = 0; minute < 1440; ++minute) {
        text += "15.06.2024 " + QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                QByteArray::number(minute % 60).rightJustified(2, '0');
        for (int column = 0; column < 13; ++column) {
            const double value = column >= 9 ? (minute / 97 + column) % 2 * 100
                                             : 20 + 10 * column + 15 * std::sin(minute / 229.0 + column);
            text += ';' + QByteArray::number(value, 'f', 1).replace('.', ',');
        }
        text += "\r\n";
    }
    return text;
}

void WriteCommaCopyOfADay(benchmark::State& state)
{
    const QByteArray day = fullDay();
    const QTemporaryDir cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteCommaCopy(QStringLiteral("20240615.csv"), day, cache.path()));
    state.SetBytesProcessed(state.iterations() * day.size());
}
BENCHMARK(WriteCommaCopyOfADay)->Unit(benchmark::kMicrosecond);

void ImportOptionOfADay(benchmark::State& state)
{
    const QByteArray day = fullDay();
    for (auto _ : state)
        benchmark::DoNotOptimize(LibreOfficeImportOption(day, 2));
    state.SetBytesProcessed(state.iterations() * day.size());
}
BENCHMARK(ImportOptionOfADay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
