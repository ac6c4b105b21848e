// Moving through a year of one-minute logs with every channel shown: scroll steps, a month, the next month.
// Each figure includes the redraw of both charts.
#include "BenchmarkData.h"
#include "WidgetBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The year, loaded once as a range.
struct TYearWindow
{
    TGeneratedYear Year{false};
    TBenchmarkWindow Shown{Year.Files()};

    TAnalysisViewModel& Model() { return Shown.Model(); }
    static void Redraw() { TBenchmarkWindow::Redraw(); }
};

// Made by the first benchmark that runs; gone before the application object.
std::unique_ptr<TYearWindow> sharedYear;

TYearWindow& yearWindow()
{
    if (!sharedYear)
        sharedYear = std::make_unique<TYearWindow>();
    return *sharedYear;
}

// Steps right and left in turn, so that the window stays where the benchmark put it.
void scrollBackAndForth(benchmark::State& state, TYearWindow& year)
{
    bool right = true;
    for (auto _ : state) {
        right ? year.Model().Scroll(true) : year.Model().Scroll(false);
        right = !right;
        year.Redraw();
    }
}

// In the one-hour span a step of 90 seconds stays within the day: only the axes move.
void ScrollStepWithinTheDay(benchmark::State& state)
{
    TYearWindow& year = yearWindow();
    year.Model().SetSpan(SpanDay);
    year.Model().SetSpan(SpanOneHour);
    year.Model().ShowPosition(10);
    year.Redraw();
    scrollBackAndForth(state, year);
}
BENCHMARK(ScrollStepWithinTheDay)->Unit(benchmark::kMillisecond)->MinTime(2);

// In the day span every step of 36 minutes reaches another day: the series are renewed.
void ScrollStepIntoAnotherDay(benchmark::State& state)
{
    TYearWindow& year = yearWindow();
    year.Model().SetSpan(SpanDay);
    year.Model().ShowPosition(100);
    year.Redraw();
    scrollBackAndForth(state, year);
}
BENCHMARK(ScrollStepIntoAnotherDay)->Unit(benchmark::kMillisecond)->MinTime(2);

// Every channel of the days of March.
void ShowAMonth(benchmark::State& state)
{
    TYearWindow& year = yearWindow();
    year.Model().SetSpan(SpanDay);
    year.Model().ShowPosition(70);
    year.Redraw();
    for (auto _ : state) {
        year.Model().SetSpan(SpanMonth);
        year.Redraw();
        state.PauseTiming();
        year.Model().SetSpan(SpanDay);
        year.Redraw();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowAMonth)->Unit(benchmark::kMillisecond)->MinTime(2);

void TrackBarToTheNextMonth(benchmark::State& state)
{
    TYearWindow& year = yearWindow();
    year.Model().SetSpan(SpanMonth);
    year.Model().ShowPosition(2);
    year.Redraw();
    int month = 2;
    for (auto _ : state) {
        month = month == 2 ? 3 : 2;
        year.Model().ShowPosition(month);
        year.Redraw();
    }
    year.Model().SetSpan(SpanDay);
}
BENCHMARK(TrackBarToTheNextMonth)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv, [] { sharedYear.reset(); });
}
