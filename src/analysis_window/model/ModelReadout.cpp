// The readout under the mouse: the values of the ticked channels at a time.
#include "AnalysisViewModel.h"

#include "Channel.h"
#include "Conversion.h"
#include "DateTexts.h"

#include <cmath>
#include <optional>

namespace {

// The value in force at the time: that of the last point not after it, unless a gap begins before the time.
std::optional<double> valueAt(const TSeriesPoints& points, TDateTime at)
{
    std::size_t after = 0;
    for (std::size_t count = points.Count(); count > 0;) {
        const std::size_t half = count / 2;
        if (points.X(after + half) <= at) {
            after += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    if (after == 0 || points.IsGap(after - 1) || (after < points.Count() && points.IsGap(after)))
        return std::nullopt;
    return points.Y(after - 1);
}

// With the program's decimal comma, as the logger writes its values; at most two decimals.
QString numberText(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', QChar(DecimalSeparator));
}

// "[°C]" becomes "°C".
QString unitText(const QString& unit)
{
    return unit.startsWith(u'[') && unit.endsWith(u']') ? unit.mid(1, unit.size() - 2) : unit;
}

} // namespace

QString TAnalysisViewModel::ReadoutAt(TDateTime at) const
{
    return ReadoutLines(at).join(QStringLiteral("    "));
}

QStringList TAnalysisViewModel::ReadoutLines(TDateTime at) const
{
    const TDay* day = HasAnalysis() ? Analysis->DayAt(at) : nullptr;
    if (!day)
        return {};
    QStringList lines;
    for (TChannel channel : ChannelDisplayOrder) {
        if (!Ticked[channel])
            continue;
        std::optional<double> value;
        if (channel == Volume)
            value = day->VolumeSum;
        else if (channel == Energy)
            value = day->EnergySum;
        else
            value = valueAt(day->Channels[channel].Series->Points(), at);
        if (!value)
            continue;
        const QString caption = ChannelTitle(Settings, channel, Language) + QStringLiteral(": ");
        if (IsOutput(channel)) {
            lines << caption + Language.Text(*value > 0 ? TxtOutputOn : TxtOutputOff) + QStringLiteral(" (") +
                         numberText(*value) + QStringLiteral(" %)");
        } else {
            const QString unit = unitText(Analysis->GetUnit(channel));
            lines << caption + numberText(*value) + (unit.isEmpty() ? QString() : u' ' + unit);
        }
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(NumericDateText(at) + u' ' + TimeText(at));
    return lines;
}
