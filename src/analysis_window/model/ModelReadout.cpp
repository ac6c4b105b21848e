// The readout under the mouse: the values of the ticked channels at a time.
#include "AnalysisViewModel.h"

#include "ChannelSettings.h"
#include "Conversion.h"
#include "DateTexts.h"
#include "Statistics.h"
#include "ValueTexts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace {

// The value in force at the time: that of the last point not after it, unless a gap begins before the time. The
// last point holds for one step of the points before it; later than that nothing is known yet (a day still being
// written, or one whose logger stopped).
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
    if (after == points.Count() && after >= 2 && !points.IsGap(after - 2) &&
        at > 2 * points.X(after - 1) - points.X(after - 2))
        return std::nullopt;
    return points.Y(after - 1);
}

} // namespace

QString TAnalysisViewModel::ReadoutAt(TDateTime at) const
{
    return ReadoutLines(at).join(QStringLiteral("    "));
}

QStringList TAnalysisViewModel::yearReadoutLines(TDateTime at) const
{
    const TDay* day = Analysis->DayAt(at);
    const TDate date = DecodeDate(at);
    // The years shown have their month totals worked out already.
    const auto monthTotal = [this](TChannel total, int year, int month) {
        const auto shown =
            std::ranges::find_if(YearSeries, [year](const auto& series) { return series->Year == year; });
        return shown != YearSeries.end() ? (*shown)->MonthTotal(total, month) : 0.0;
    };
    QStringList lines;
    for (TChannel channel : ChannelDisplayOrder) {
        if (!Ticked[channel])
            continue;
        const QString caption = ChannelTitle(Settings, channel, Language) + QStringLiteral(": ");
        const QString unit = UnitText(Analysis->GetUnit(channel));
        if (IsDailyTotal(channel)) {
            // The month's total, and the year before's beside it when compared.
            QString line = caption + ValueText(monthTotal(channel, date.Year, date.Month), unit);
            if (CompareYearBefore)
                line += QStringLiteral(" (%1: %2)")
                            .arg(date.Year - 1)
                            .arg(ValueText(monthTotal(channel, date.Year - 1, date.Month), unit));
            lines << line;
            continue;
        }
        if (!day)
            continue;
        const TDateTime midnight = std::floor(day->StartDate);
        const TChannelFigures figures = FiguresOf(std::span(&day, 1), channel, midnight, midnight + 1);
        if (figures.HasValues)
            lines << caption + Language.Text(TxtMean) + u' ' +
                         ValueText(figures.Mean, IsOutput(channel) ? QStringLiteral("%") : unit);
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(NumericDateText(at));
    return lines;
}

QStringList TAnalysisViewModel::ReadoutLines(TDateTime at) const
{
    if (YearMode && HasAnalysis())
        return yearReadoutLines(at);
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
            value = valueAt(day->Channels[channel].Points, at);
        if (!value)
            continue;
        const QString caption = ChannelTitle(Settings, channel, Language) + QStringLiteral(": ");
        if (IsOutput(channel)) {
            lines << caption + Language.Text(*value > 0 ? TxtOutputOn : TxtOutputOff) + QStringLiteral(" (") +
                         ValueText(*value, QStringLiteral("%")) + u')';
        } else {
            lines << caption + ValueText(*value, UnitText(Analysis->GetUnit(channel)));
        }
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(MomentText(at));
    return lines;
}
