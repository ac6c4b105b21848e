// libFuzzer target: any bytes as a log file, through the header check, the file date and the parser.
#include "Chart.h"
#include "Day.h"
#include "Error.h"
#include "LogFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TLogLines lines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (lines.IsEmpty())
        return 0;
    try {
        TColumnUnits columns;
        const std::string_view header = lines.TakeFirst();
        CheckHeader(columns, QString::fromLatin1(header.data(), static_cast<qsizetype>(header.size())));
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
