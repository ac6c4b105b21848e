// libFuzzer target: any bytes as a log file, through the header check, the file date and the reader.
#include "Error.h"
#include "LogFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TLogLines lines(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (lines.IsEmpty())
        return 0;
    try {
        TReadingContext context;
        const std::string_view header = lines.TakeFirst();
        CheckHeader(context, QString::fromLatin1(header.data(), static_cast<qsizetype>(header.size())));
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
