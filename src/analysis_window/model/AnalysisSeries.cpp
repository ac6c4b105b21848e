/*
 * Keeps the chart series of each channel, owned in Shown, one vector per channel. Show builds one
 * series per day or month overlapping a stretch and adds it to the values or the outputs chart.
 * style gives each series its bar or line look from the settings, and ApplySettings runs it again
 * over everything shown. Refresh swaps in new points for a changed day and its month, and Hide and
 * Clear drop entries from Shown.
 */
#include "AnalysisSeries.h"

#include "ChannelSettings.h"

#include <algorithm>

void MakeBars(TSeries& series, double base, bool outline)
{
    series.SetKind(TSeriesKind::Bar);
    series.SetBarBase(base);
    series.SetBarWidthPercent(75);
    series.SetBarOutline(outline);
}

void MakeLine(TSeries& series, bool stairs)
{
    series.SetKind(TSeriesKind::Line);
    series.SetStairs(stairs);
}

void ApplyLook(TSeries& series, const QString& title, int lineWidth, TColour colour)
{
    series.SetColour(colour);
    series.SetTitle(title);
    if (series.Kind() == TSeriesKind::Line)
        series.SetLineWidth(lineWidth);
}

// Walks the month one calendar day at a time and places a day's total only when the day's noon
// falls strictly inside that calendar day; every other day gets 0. The walk assumes Days is in
// date order. Example: a month starting at 0 with one day starting at 2 gives 0 at 0.5 and 1.5,
// then the total at 2.5, then zeros to the end.
TSeriesPoints MonthTotalPoints(const TMonth& month, TChannel total)
{
    TSeriesPoints points;
    if (month.Days.empty())
        return points;
    auto day = month.Days.begin();
    TDateTime noon = (*day)->StartDate + 0.5;
    for (TDateTime t = month.StartDate; t < month.EndDate; t += 1) {
        if (day != month.Days.end() && t < noon && noon < t + 1) {
            points.Append(noon, (*day)->Total(total));
            ++day;
            // Once the days run out, noon is set to 0 and day equals end, so every remaining
            // calendar day takes the zero branch.
            noon = day != month.Days.end() ? (*day)->StartDate + 0.5 : 0;
        } else {
            points.Append(t + 0.5, 0);
        }
    }
    return points;
}

namespace {

// A day counts if it starts inside [from, to), covers the whole stretch, or ends inside (from,
// to]. Example: day 10 to 11 with stretch 10.25 to 10.75 matches only the middle case.
bool overlaps(const TDay& day, TDateTime from, TDateTime to)
{
    return (from <= day.StartDate && day.StartDate < to) || (day.StartDate < from && day.EndDate > to) ||
           (from < day.EndDate && day.EndDate <= to);
}

} // namespace

TAnalysisSeries::TAnalysisSeries(TChart& values, TChart& outputs) : Values(values), Outputs(outputs) {}

TDataState TAnalysisSeries::Show(const TLogAnalysis& analysis, TChannel channel, TDateTime from, TDateTime to,
                                 const ChildSettings& settings, const TLanguage& language)
{
    std::vector<TShown>& shown = Shown[channel];
    // The channel's earlier series go first, so calling Show again replaces them rather than
    // adding to them.
    shown.clear();
    // best is lowered by std::min for each series added, so it stays dsNone when nothing overlaps.
    TDataState best = dsNone;
    const auto add = [&](const TDay* day, const TMonth* month, TSeriesPoints points, TDataState state) {
        // An output is shown by its lane of bars; its own points never enter a chart.
        const bool lane = IsOutput(channel);
        auto series = std::make_unique<TSeries>(lane ? Outputs : Values, TSeriesKind::Line);
        series->Points() = std::move(points);
        style(channel, *series, month != nullptr, settings, language);
        // The first one shown is listed in the legend; every day's would be otherwise.
        series->SetLegendVisible(shown.empty());
        series->Owner().AddSeries(*series);
        shown.push_back({day, month, std::move(series)});
        best = std::min(best, state);
    };
    if (IsDailyTotal(channel)) {
        for (const std::unique_ptr<TMonth>& month : analysis.Months) {
            if (month->Overlaps(from, to))
                add(nullptr, month.get(), MonthTotalPoints(*month, channel), month->Days.empty() ? dsNone : dsValues);
        }
        return best;
    }
    for (const TDay* day : analysis.Days()) {
        if (overlaps(*day, from, to))
            add(day, nullptr, IsOutput(channel) ? day->Lanes[OutputNumber(channel)] : day->Channels[channel].Points,
                day->Channels[channel].State);
    }
    return best;
}

void TAnalysisSeries::style(TChannel channel, TSeries& series, bool total, const ChildSettings& settings,
                            const TLanguage& language) const
{
    if (IsOutput(channel)) {
        if (settings.RShowBars)
            MakeBars(series, LaneBase(OutputNumber(channel)), false);
        else
            MakeLine(series, true);
    } else if (ChannelTable[channel].Group == TChannelGroup::OtherMeasuredValue) {
        // Unlike the day series, the monthly bars keep their outline.
        if (settings.OthersShowBars)
            MakeBars(series, 0, total);
        else
            MakeLine(series, false);
        // Only this group is moved to the left axis here; other channels keep whatever axis their
        // series already has.
        series.SetAxis(TVerticalAxis::Left);
    }
    ApplyLook(series, ChannelTitle(settings, channel, language), settings.LineWidth,
              static_cast<TColour>(ColourOf(settings, channel)));
}

void TAnalysisSeries::Hide(TChannel channel)
{
    Shown[channel].clear();
}

void TAnalysisSeries::Clear()
{
    for (std::vector<TShown>& shown : Shown)
        shown.clear();
}

void TAnalysisSeries::SetAxis(TChannel channel, TVerticalAxis axis)
{
    for (const TShown& shown : Shown[channel])
        shown.Series->SetAxis(axis);
}

void TAnalysisSeries::ApplySettings(const ChildSettings& settings, const TLanguage& language)
{
    for (TChannel channel : ChannelDisplayOrder) {
        for (const TShown& shown : Shown[channel])
            style(channel, *shown.Series, shown.Month != nullptr, settings, language);
    }
}

void TAnalysisSeries::Refresh(const TLogAnalysis& analysis, const TDay& day)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        for (const TShown& shown : Shown[channel]) {
            // Entries are matched by pointer identity, so Refresh only works if the TDay and
            // TMonth objects are the same ones that Show stored.
            if (shown.Day == &day)
                shown.Series->SetPoints(IsOutput(channel) ? day.Lanes[OutputNumber(channel)]
                                                          : day.Channels[channel].Points);
            else if (shown.Month && shown.Month == analysis.MonthOf(day))
                shown.Series->SetPoints(MonthTotalPoints(*shown.Month, TChannel(channel)));
        }
    }
}
