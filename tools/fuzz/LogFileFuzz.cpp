// libFuzzer target: any bytes as a log file, through the program's own reading: the header decoded as UTF-8 or
// Windows-1252, the header check, the file date and the reader.
#include "Error.h"
#include "LogFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        TLogLines lines;
        const QString header =
            SplitLogLines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), lines);
        TReadingContext context;
        CheckHeader(context, header);
        TDayReader reader;
        const TParsedDay day =
            reader.Read(GetFileDate(lines, context.Style), lines.Lines(), context.Style, context.PowerInWatts);
        for (const TChannelPoints& channel : day.Channels) {
            const TSeriesPoints& points = channel.Points;
            for (std::size_t i = 0; i < points.Count(); ++i) {
                if (i > 0 && points.X(i) < points.X(i - 1) - 1e-6)
                    __builtin_trap(); // keys must never decrease within a series
                if (std::isinf(points.Y(i)))
                    __builtin_trap(); // every value fits single precision
            }
        }
    } catch (const TError&) {
    }
    return 0;
}
