#include "Statistics.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace {

// Calls `step(value, at, next)` for each value of the day's series in order, gap markers left out: `next` is the time
// of the next value, none for the last one.
template <typename TStep> void forEachValue(const TSeriesPoints& points, TStep step)
{
    bool pending = false;
    double value = 0;
    TDateTime at = 0;
    points.ForEachValue([&](TDateTime x, double y) {
        if (pending)
            step(value, at, std::optional(x));
        pending = true;
        value = y;
        at = x;
    });
    if (pending)
        step(value, at, std::nullopt);
}

// The length of [at, until) within [from, to).
TDateTime overlap(TDateTime at, TDateTime until, TDateTime from, TDateTime to)
{
    return std::max(0.0, std::min(until, to) - std::max(at, from));
}

} // namespace

TChannelFigures FiguresOf(std::span<const TDay* const> days, TChannel channel, TDateTime from, TDateTime to)
{
    Q_ASSERT(channel < ColumnChannelCount);
    TChannelFigures figures;
    double weighted = 0;
    TDateTime weight = 0;
    double plainSum = 0;
    int values = 0;
    for (const TDay* day : days) {
        if (day->EndDate <= from || day->StartDate >= to)
            continue;
        bool on = false;
        forEachValue(day->Channels[channel].Points, [&](double value, TDateTime at, std::optional<TDateTime> next) {
            // The day's last record has no next one to hold until.
            const TDateTime held = next ? overlap(at, *next, from, to) : 0;
            weighted += value * held;
            weight += held;
            if (value > 0)
                figures.OnTime += held;
            const bool starts = value > 0 && !on;
            on = value > 0;
            if (at < from || at >= to)
                return;
            if (starts)
                ++figures.Starts;
            if (!figures.HasValues || value < figures.Minimum) {
                figures.Minimum = value;
                figures.MinimumAt = at;
            }
            if (!figures.HasValues || value > figures.Maximum) {
                figures.Maximum = value;
                figures.MaximumAt = at;
            }
            figures.HasValues = true;
            plainSum += value;
            ++values;
        });
    }
    if (figures.HasValues)
        figures.Mean = weight > 0 ? weighted / weight : plainSum / values;
    return figures;
}

double TotalOf(std::span<const TDay* const> days, TChannel total, TDateTime from, TDateTime to)
{
    Q_ASSERT(total == Volume || total == Energy);
    // Flow is in litres a minute, Power in kilowatts.
    const TChannel rate = total == Volume ? Flow : Power;
    const double unitsPerDay = total == Volume ? 1440 : 24;
    double sum = 0;
    for (const TDay* day : days) {
        if (day->EndDate <= from || day->StartDate >= to)
            continue;
        forEachValue(day->Channels[rate].Points, [&](double value, TDateTime at, std::optional<TDateTime> next) {
            sum += value * overlap(at, next.value_or(day->EndDate), from, to) * unitsPerDay;
        });
    }
    return sum;
}
