// Ticking and unticking one channel of a one-minute day with twelve channels already shown, redraw included.
#include "ChildForm.h"
#include "DialogSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Every one of the thirteen columns holds a value at every minute.
QString writeFullDay(const QTemporaryDir& folder)
{
    QByteArray text = "dd.mm.yy hh:mm;T1[C];T2[C];T3[C];T4[C];T5[C];T6[C];Tds[C];V'[l/min];P[kW];R1;R2;R3;R!\r\n";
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
    const QString path = folder.filePath(QStringLiteral("20240615.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the day file");
    return path;
}

void ToggleThirteenthChannel(benchmark::State& state)
{
    const QTemporaryDir folder;
    TDialogSettings dialog;
    TChildform window(dialog);
    window.resize(1400, 900);
    window.ApplySettings(ChildSettings{});
    window.show();
    window.LoadFile(writeFullDay(folder));
    for (TChannel channel : {T1, T2, T3, T4, T5, T6, TD, Flow, Power, R1, R2, R3})
        window.ChannelBox(channel)->setChecked(true);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
