#include "AxisTickers.h"

#include "DateTime.h"

#include <cmath>

QVector<double> TDateTimeTicker::createTickVector(double tickStep, const QCPRange& range)
{
    if (monthNames.size() == 12) {
        QVector<double> ticks;
        const TDate first = DecodeDate(std::ceil(FromChartKey(range.lower)));
        for (int year = first.Year, month = first.Month;; month == 12 ? (++year, month = 1) : ++month) {
            const double key = ToChartKey(EncodeDate(year, month, 1));
            // The end of the year shown is the next year's first tick.
            if (key >= range.upper)
                return ticks;
            if (key >= range.lower)
                ticks.append(key);
        }
    }
    // QCPAxisTickerDateTime places day steps on local midnight even with the UTC spec, which moves the ticks
    // by the zone offset; plain multiples of the step from key 0 are wall-clock midnights. Steps of a month
    // and more need its calendar arithmetic.
    constexpr double monthSeconds = 28 * 86400.0;
    if (tickStep < monthSeconds)
        return QCPAxisTicker::createTickVector(tickStep, range);
    return QCPAxisTickerDateTime::createTickVector(tickStep, range);
}

QString TDateTimeTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision)
{
    if (monthNames.size() != 12)
        return QCPAxisTickerDateTime::getTickLabel(tick, locale, formatChar, precision);
    return monthNames[DecodeDate(FromChartKey(tick) + 0.5).Month - 1];
}

QString TValueTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision)
{
    QString label = QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
    label.replace(locale.decimalPoint(), QString(decimalSeparator));
    return label;
}

TLaneTicker::TLaneTicker(std::function<QString(double value)> labelOf) : labelOf(std::move(labelOf))
{
    setTickStep(LaneLabelStep);
    setScaleStrategy(ssNone);
}

QString TLaneTicker::getTickLabel(double tick, const QLocale&, QChar, int)
{
    return labelOf(tick);
}
