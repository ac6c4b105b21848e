// Saving the charts: a PNG of a one-minute day with every channel from the window, and quellix-render as a whole
// process for that day and for a month of a generated year.
#include "BenchmarkData.h"
#include "ChildForm.h"
#include "DialogSettings.h"
#include "FullDay.h"
#include "Platform.h"
#include "WidgetBenchmarkMain.h"

#include <QApplication>
#include <QImage>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

// The Save command after its dialog: heading and legends on, both charts drawn, composed, encoded and written.
void SavePngOfAFullDay(benchmark::State& state)
{
    const QTemporaryDir folder;
    TDesktopPlatform platform;
    const TLanguage language;
    TDialogSettings dialog(platform, language);
    TChildform window(dialog, platform, language);
    window.resize(1400, 900);
    ChildSettings settings;
    settings.ChartTitle = QStringLiteral("Anlage Süd");
    window.ApplySettings(settings);
    window.show();
    window.LoadFile(WriteFullDay(folder));
    TickChannels(window.Model(), MeasuredChannels);
    QApplication::processEvents();
    const QString picture = folder.filePath(QStringLiteral("chart.png"));
    for (auto _ : state)
        window.SaveChartFile(picture);
    if (QImage(picture).height() < 700)
        state.SkipWithError("the picture does not hold both charts");
}
BENCHMARK(SavePngOfAFullDay)->Unit(benchmark::kMillisecond)->MinTime(2);

// Start, load, draw, write and exit of the tool, as a timer job runs it.
void runRender(benchmark::State& state, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment([] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }());
    for (auto _ : state) {
        process.start(QStringLiteral(QUELLIX_RENDER), arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError(process.readAllStandardError().constData());
            return;
        }
    }
}

void RenderProcessOfAFullDay(benchmark::State& state)
{
    const QTemporaryDir folder;
    runRender(state, {QStringLiteral("--out"), folder.filePath(QStringLiteral("day.png")), WriteFullDay(folder)});
}
BENCHMARK(RenderProcessOfAFullDay)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();

void RenderProcessOfAMonthOfAYear(benchmark::State& state)
{
    const TGeneratedYear year(false);
    const QStringList files = year.Files();
    const QTemporaryDir folder;
    runRender(state,
              {QStringLiteral("--span"), QStringLiteral("month"), QStringLiteral("--at"), QStringLiteral("2024-06-01"),
               QStringLiteral("--out"), folder.filePath(QStringLiteral("month.png")), files.front(), files.back()});
}
BENCHMARK(RenderProcessOfAMonthOfAYear)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv);
}
