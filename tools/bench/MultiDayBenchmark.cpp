// Loading a generated year (366 daily files in year and month folders) through the multi-day dialog, against the
// same load without the dialog: the progress bar and the Esc check must cost next to nothing. The counting target
// reads no file, which leaves the scan and the dialog's own cost per file.
#include "BenchmarkData.h"

#include "ChildForm.h"
#include "DialogMultiDayAnalysis.h"
#include "DialogSettings.h"
#include "MultiDayTarget.h"
#include "Platform.h"
#include "RangeLoader.h"
#include "WidgetBenchmarkMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The analysis alone, where the window would hold it.
class TAnalysisTarget : public TMultiDayTarget
{
public:
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath,
                          const TRangeProgressFunction& progress) override
    {
        Analysis.reset();
        TRangeLoad load = ::LoadLogs(firstPath, lastPath, progress);
        Analysis = std::move(load.Analysis);
        return load.Report;
    }

    int DayCount() const { return Analysis ? Analysis->GetDayCount() : 0; }

private:
    std::unique_ptr<TLogAnalysis> Analysis;
};

// Takes the files without reading them, so that only the cost around the files is measured.
class TCountingTarget : public TMultiDayTarget
{
public:
    TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath,
                          const TRangeProgressFunction& progress) override
    {
        TRangeReport report;
        report.Range = ScanFileRange(firstPath, lastPath);
        for (qsizetype done = 0; done <= report.Range.Files.size(); ++done) {
            Files = done;
            if (progress && !progress({report.Range, done, nullptr, nullptr}))
                break;
        }
        return report;
    }

    int DayCount() const { return int(Files); }

private:
    qsizetype Files = 0;
};

const TGeneratedYear& year()
{
    static const TGeneratedYear generated(true);
    return generated;
}

// What the dialog does, without the dialog.
void loadDirectly(TMultiDayTarget& target, const QString& first, const QString& last)
{
    target.LoadLogs(first, last, {});
}

// The user's way: the two paths in the fields and a click on the analyse button. Only the click is timed when
// `clickOnly` is set: showing and painting the dialog is not part of the load.
void loadThroughDialog(benchmark::State& state, TDialogMultiDayAnalysis& dialog, TMultiDayTarget& target,
                       const QString& first, const QString& last, bool clickOnly)
{
    if (clickOnly)
        state.PauseTiming();
    dialog.SetTarget(&target, QString());
    dialog.open();
    dialog.findChild<QLineEdit*>(QStringLiteral("PathFrom"))->setText(first);
    dialog.findChild<QLineEdit*>(QStringLiteral("PathTo"))->setText(last);
    QApplication::processEvents();
    if (clickOnly)
        state.ResumeTiming();
    dialog.findChild<QPushButton*>(QStringLiteral("ExecuteBtn"))->click();
    if (clickOnly)
        state.PauseTiming();
    dialog.accept();
    // What is left to draw is drawn before the next load.
    QApplication::processEvents();
    if (clickOnly)
        state.ResumeTiming();
}

void expectYear(benchmark::State& state, int days)
{
    if (days != 366)
        state.SkipWithError("the year did not load whole");
}

template <typename TTarget> void YearWithoutDialog(benchmark::State& state)
{
    const QStringList files = year().Files();
    TTarget target;
    for (auto _ : state)
        loadDirectly(target, files.front(), files.back());
    expectYear(state, target.DayCount());
}
BENCHMARK_TEMPLATE(YearWithoutDialog, TAnalysisTarget)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_TEMPLATE(YearWithoutDialog, TCountingTarget)->Unit(benchmark::kMillisecond)->MinTime(3);

template <typename TTarget> void YearThroughDialog(benchmark::State& state)
{
    const QStringList files = year().Files();
    TTarget target;
    TDesktopPlatform platform;
    const TLanguage language;
    TDialogMultiDayAnalysis dialog(platform, language);
    for (auto _ : state)
        loadThroughDialog(state, dialog, target, files.front(), files.back(), true);
    expectYear(state, target.DayCount());
}
BENCHMARK_TEMPLATE(YearThroughDialog, TAnalysisTarget)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_TEMPLATE(YearThroughDialog, TCountingTarget)->Unit(benchmark::kMillisecond)->MinTime(3);

// The whole way the user sees: the dialog shows and loads into a shown analysis window, which then draws.
void YearThroughDialogIntoWindow(benchmark::State& state)
{
    const QStringList files = year().Files();
    TDesktopPlatform platform;
    const TLanguage language;
    TDialogSettings settingsDialog(platform, language);
    TChildform window(settingsDialog, platform, language);
    window.resize(1400, 900);
    window.ApplySettings(ChildSettings{});
    window.show();
    TDialogMultiDayAnalysis dialog(platform, language, &window);
    for (auto _ : state)
        loadThroughDialog(state, dialog, window, files.front(), files.back(), false);
    expectYear(state, window.GetAnalysis() ? window.GetAnalysis()->GetDayCount() : 0);
}
BENCHMARK(YearThroughDialogIntoWindow)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv);
}
