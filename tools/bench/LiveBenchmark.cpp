// Following a one-minute day live in a shown window of 1400x900 pixels: the day's last line coming, read, added and
// redrawn, beside a redraw alone; and the look once a second that finds nothing new, which is what following costs
// while idle.
#include "FullDay.h"
#include "WidgetBenchmarkMain.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <span>

namespace {

// A window that follows the full day, its last line not yet written.
struct TFollowedDay
{
    const QTemporaryDir folder;
    TBenchmarkWindow shown;
    TChildform& window = shown.Window;
    QString path;
    QByteArray allButLast;
    QByteArray lastLine;

    /// With the first `channels` of T1, T2, Power, R1 and eight more shown.
    explicit TFollowedDay(int channels)
    {
        path = WriteFullDay(folder);
        const QByteArray text = FullDayText();
        const qsizetype lastStart = text.lastIndexOf("\r\n", text.size() - 3) + 2;
        allButLast = text.left(lastStart);
        lastLine = text.mid(lastStart);
        write(allButLast, QIODevice::WriteOnly);
        window.LoadFile(path);
        const TChannel shown[] = {T1, T2, Power, R1, T3, T4, T5, T6, TD, Flow, R2, R3};
        TickChannels(window.Model(), std::span(shown).first(channels));
        window.SetLive(true);
        QApplication::processEvents();
    }
    void write(const QByteArray& bytes, QIODevice::OpenMode mode) const
    {
        QFile file(path);
        if (!file.open(mode) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the day file");
    }
    std::size_t points() const { return window.Model().GetAnalysis()->LastDay()->Channels[T1].Points.Count(); }
};

void AddTheDaysLastLine(benchmark::State& state)
{
    TFollowedDay day(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to 1,439 lines: read anew, as a file that shrank is.
        day.write(day.allButLast, QIODevice::WriteOnly | QIODevice::Truncate);
        day.window.Model().LookAtLiveFiles();
        QApplication::processEvents();
        state.ResumeTiming();
        day.write(day.lastLine, QIODevice::Append);
        day.window.Model().LookAtLiveFiles();
        // The views replot once, queued, when the event loop comes round.
        QApplication::processEvents();
    }
    if (day.points() != 1440 || !day.window.IsLive())
        state.SkipWithError("the last line did not arrive");
}
// Four channels as a user watches the day, and twelve.
BENCHMARK(AddTheDaysLastLine)->Unit(benchmark::kMillisecond)->MinTime(2)->Arg(4)->Arg(12);

// What any change of the same view costs to draw, for comparison: a title that changes makes both views replot.
void RedrawAlone(benchmark::State& state)
{
    TFollowedDay day(int(state.range(0)));
    int redraws = 0;
    for (auto _ : state) {
        ++redraws;
        day.window.ValuesChart().SetTitleLines({QString::number(redraws % 2)});
        day.window.Model().OutputsChart().SetTitleLines({QString::number(redraws % 2)});
        QApplication::processEvents();
    }
}
BENCHMARK(RedrawAlone)->Unit(benchmark::kMillisecond)->MinTime(2)->Arg(4)->Arg(12);

void LookWhenNothingChanged(benchmark::State& state)
{
    TFollowedDay day(4);
    for (auto _ : state)
        day.window.Model().LookAtLiveFiles();
    if (day.points() != 1439)
        state.SkipWithError("the day is not as written");
}
BENCHMARK(LookWhenNothingChanged)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv);
}
