// libFuzzer target: any bytes as a log file, through the program's own reading: the header decoded as UTF-8 or
// Windows-1252, the header check, the file date and the parser.
#include "Chart.h"
#include "Day.h"
#include "Error.h"
#include "LogFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        TLogLines lines;
        const QString header =
            SplitLogLines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), lines);
        TColumnUnits columns;
        CheckHeader(columns, header);
        TChart values, outputs;
        TDay day(GetFileDate(lines), &values, &outputs);
        ParseLines(day, lines, columns.PowerInWatts);
        for (const TChannelSlot& slot : day.Channels) {
            const TSeriesPoints& points = slot.Series->Points();
            for (std::size_t i = 1; i < points.Count(); ++i) {
                if (points.X(i) < points.X(i - 1) - 1e-6)
                    __builtin_trap(); // keys must never decrease within a series
            }
        }
    } catch (const TError&) {
    }
    return 0;
}
