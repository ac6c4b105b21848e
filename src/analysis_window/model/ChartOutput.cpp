/*
 * Proposes a bitmap file name from the span and the start of the stretch shown. It also places the
 * two charts on a printed page, keeping their on-screen proportions.
 */
#include "ChartOutput.h"

#include <algorithm>
#include <cstdint>

QString ProposedChartFileName(TSpan span, TDateTime currentStart)
{
    const TDate date = DecodeDate(currentStart);
    // A year outside 1 to 9999 gives the plain name.
    if (date.Year < 1 || date.Year > 9999)
        return QStringLiteral("Chart.bmp");
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString year = QStringLiteral("%1").arg(date.Year, 4, 10, QLatin1Char('0'));
    // Every span but year and month gets the full date.
    const QString shown = span == SpanYear    ? year
                          : span == SpanMonth ? twoDigits(date.Month) + QStringLiteral(". ") + year
                                              : year + u'-' + twoDigits(date.Month) + u'-' + twoDigits(date.Day);
    return QStringLiteral("Chart ") + shown + QStringLiteral(".bmp");
}

std::optional<TPrintLayout> PrintLayout(QSize page, int chartWidth, int valuesHeight, int outputsHeight)
{
    // Wide enough that a page of a fine printer times a large screen's chart cannot overflow.
    using TInt = std::int64_t;
    const TInt pw = page.width(), ph = page.height(), cw = chartWidth;
    const TInt h1 = valuesHeight, h2 = outputsHeight, hs = h1 + h2;
    if (cw <= 0 || hs <= 0)
        return std::nullopt;
    // Example: page 1000×1400, chart width 800, heights 300 and 100 give w = min(1000, 2800) =
    // 1000 and h = min(1400, 500) = 500. The result is left 50, top 475, heights 337 and 112.
    const TInt w = std::min(pw, ph * cw / hs);
    const TInt h = std::min(ph, hs * w / cw);
    const TInt left = (pw - w * 9 / 10) / 2;
    const TInt top = (ph - h * 9 / 10) / 2;
    const TInt ht = h * h1 / hs * 9 / 10;
    const TInt hb = h * h2 / hs * 9 / 10;
    // The width comes from the margins, so both rectangles are equally wide and centred.
    const int width = int(pw - 2 * left);
    return TPrintLayout{QRect(int(left), int(top), width, int(ht)), QRect(int(left), int(top + ht), width, int(hb))};
}
