// Ticking and unticking one channel of a one-minute day with twelve channels already shown, redraw included.
#include "ChildForm.h"
#include "DialogSettings.h"
#include "FullDay.h"
#include "Platform.h"
#include "WidgetBenchmarkMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void ToggleThirteenthChannel(benchmark::State& state)
{
    const QTemporaryDir folder;
    TDesktopPlatform platform;
    const TLanguage language;
    TDialogSettings dialog(platform, language);
    TChildform window(dialog, platform, language);
    window.resize(1400, 900);
    window.ApplySettings(ChildSettings{});
    window.show();
    window.LoadFile(WriteFullDay(folder));
    TickChannels(window.Model(), std::initializer_list<TChannel>{T1, T2, T3, T4, T5, T6, TD, Flow, Power, R1, R2, R3});
    QApplication::processEvents();

    QCheckBox* thirteenth = window.ChannelBox(RError);
    for (auto _ : state) {
        QTest::mouseClick(thirteenth, Qt::LeftButton);
        // The views replot once, queued, when the event loop comes round.
        QApplication::processEvents();
    }
    if (!window.ChannelBox(T1)->isChecked() || window.ValuesChart().Series().size() != 9)
        state.SkipWithError("the twelve channels are not shown");
}
BENCHMARK(ToggleThirteenthChannel)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char* argv[])
{
    return RunWidgetBenchmarks(argc, argv);
}
