// libFuzzer target: any bytes as a log file, read the way the program reads its files: alone as one day, and as the
// second day of a range after a valid first day, whose timestamp style it may inherit, through the range loader.
#include "RangeLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Where the files go: a valid first day, and the day the input becomes.
class TFuzzFolder
{
public:
    TFuzzFolder()
    {
        QFile file(First);
        if (!file.open(QIODevice::WriteOnly) || !file.write("dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!\r\n"
                                                            "01.01.2024 00:00;10,5;;;;;;;6;1,5;100;0;0;0\r\n"
                                                            "01.01.2024 12:00;20,5;;;;;;;6;1,5;0;0;0;0\r\n"))
            __builtin_trap();
    }

    QTemporaryDir Folder;
    const QString First = Folder.filePath(QStringLiteral("20240101.csv"));
    const QString Second = Folder.filePath(QStringLiteral("20240102.csv"));
};

void checkDays(const TLogAnalysis& analysis)
{
    for (const TDay* day : analysis.Days()) {
        for (const TChannelPoints& channel : day->Channels) {
            const TSeriesPoints& points = channel.Points;
            for (std::size_t i = 0; i < points.Count(); ++i) {
                if (i > 0 && points.X(i) < points.X(i - 1) - 1e-6)
                    __builtin_trap(); // keys must never decrease within a series
                if (std::isinf(points.Y(i)))
                    __builtin_trap(); // every value fits single precision
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TFuzzFolder files;
    QFile input(files.Second);
    if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        input.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        __builtin_trap();
    input.close();
    {
        try {
            checkDays(TLogAnalysis(files.Second));
        } catch (const TError&) {
        }
    }
    const TRangeLoad load = LoadLogs(files.First, files.Second);
    if (!load.Analysis || load.Analysis->GetDayCount() < 1)
        __builtin_trap(); // the valid first day always loads
    checkDays(*load.Analysis);
    return 0;
}
