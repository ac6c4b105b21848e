// Ten years of one-minute logs in one window: each year in the year span, and the figures of a month in view as the
// statistics panel works them out. Each figure of the year span includes the redraw of both charts.
#include "BenchmarkData.h"
#include "WidgetBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int Years = 10;

// Made once: every window of the benchmarks loads the same files.
const TGeneratedDays& tenYears()
{
    static const TGeneratedDays days(true, QStringLiteral("2015-01-01"), 3653);
    return days;
}

// The ten years as a range, every channel ticked, the daily totals too.
struct TTenYearWindow
{
    TBenchmarkWindow Shown{tenYears().Files()};

    TTenYearWindow()
    {
        Model().SetSpan(SpanMonth);
        TickChannels(Model(), std::array{Volume, Energy});
        Redraw();
    }
    TAnalysisViewModel& Model() { return Shown.Model(); }
    static void Redraw() { TBenchmarkWindow::Redraw(); }
};

std::unique_ptr<TTenYearWindow> sharedWindow;

TTenYearWindow& tenYearWindow()
{
    if (!sharedWindow)
        sharedWindow = std::make_unique<TTenYearWindow>();
    return *sharedWindow;
}

// The track bar through the ten years, each shown for the first time: its daily means are worked out then. Compared
// with the year before, that year's means are worked out as well, unless it was shown alone before.
void YearShownFirstTime(benchmark::State& state)
{
    TTenYearWindow window;
    window.Model().SetSpan(SpanYear);
    window.Model().ShowPosition(1);
    window.Model().SetCompareYearBefore(state.range(0) != 0);
    window.Redraw();
    int year = 1;
    for (auto _ : state) {
        window.Model().ShowPosition(++year);
        window.Redraw();
    }
}
// One pass: after it every year has been shown.
BENCHMARK(YearShownFirstTime)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(Years - 2);

// The same years again, and the year before beside each.
void YearShownAgain(benchmark::State& state)
{
    TTenYearWindow& window = tenYearWindow();
    window.Model().SetSpan(SpanYear);
    window.Model().SetCompareYearBefore(state.range(0) != 0);
    int year = 1;
    for (auto _ : state) {
        year = year % (Years - 1) + 1;
        window.Model().ShowPosition(year);
        window.Redraw();
    }
    window.Model().SetCompareYearBefore(false);
}
BENCHMARK(YearShownAgain)->ArgName("compare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

// What the statistics panel shows of a month with every channel: the table and the totals.
void StatisticsOfAMonth(benchmark::State& state)
{
    TTenYearWindow& window = tenYearWindow();
    window.Model().SetSpan(SpanMonth);
    window.Model().ShowPosition(60);
    window.Redraw();
    for (auto _ : state) {
        benchmark::DoNotOptimize(StatisticsTable(*window.Model().Shown()));
        benchmark::DoNotOptimize(StatisticsTotals(*window.Model().Shown()));
    }
}
BENCHMARK(StatisticsOfAMonth)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] { sharedWindow.reset(); });
}
