/*
 * Keeps a TYearSeries for each year and role, made on first demand from the analysis's days of
 * that year and styled at once. Show picks the Alone role, or the BesideBefore and Before pair
 * when the view compares with the year before. Hide, SetAxis and ApplySettings reach every year
 * made so far, and Clear drops them all.
 */
#include "YearView.h"

#include <algorithm>

TYearView::TYearView(TChart& values, TChart& outputs) : Values(values), Outputs(outputs) {}

TYearSeries& TYearView::yearSeries(const TLogAnalysis& analysis, int year, TYearSeries::TRole role,
                                   const ChildSettings& settings, const TLanguage& language)
{
    for (const std::unique_ptr<TYearSeries>& series : Years) {
        if (series->Year == year && series->Role == role)
            return *series;
    }
    std::vector<const TDay*> days = analysis.Days();
    // erase_if keeps the order of the remaining days, which the series relies on.
    std::erase_if(days, [year](const TDay* day) { return DecodeDate(day->StartDate).Year != year; });
    // The same year in another role has worked out the means already.
    const auto sameYear = std::ranges::find_if(Years, [year](const auto& series) { return series->Year == year; });
    // The means are copied from the first series made for that year, whatever its role.
    std::vector<TDayMeans> means = sameYear != Years.end() ? (*sameYear)->Means : DailyMeans(days);
    Years.push_back(std::make_unique<TYearSeries>(days, std::move(means), year, role, Values, Outputs));
    // A series made now gets the current settings so that it looks like the ones made earlier.
    Years.back()->ApplySettings(settings, language);
    return *Years.back();
}

TDataState TYearView::Show(const TLogAnalysis& analysis, const TViewport& view, TChannel channel,
                           const ChildSettings& settings, const TLanguage& language)
{
    // The year is the one in which the view starts.
    const int year = DecodeDate(view.Start).Year;
    if (!view.CompareYearBefore)
        return yearSeries(analysis, year, TYearSeries::TRole::Alone, settings, language).Show(channel);
    const TDataState shown =
        yearSeries(analysis, year, TYearSeries::TRole::BesideBefore, settings, language).Show(channel);
    // Both years' series are shown, and the minimum of their two states is returned.
    return std::min(shown,
                    yearSeries(analysis, year - 1, TYearSeries::TRole::Before, settings, language).Show(channel));
}

void TYearView::Hide(TChannel channel)
{
    for (const std::unique_ptr<TYearSeries>& year : Years)
        year->Hide(channel);
}

void TYearView::SetAxis(TChannel channel, TVerticalAxis axis)
{
    for (const std::unique_ptr<TYearSeries>& year : Years)
        year->SetChannelAxis(channel, axis);
}

void TYearView::ApplySettings(const ChildSettings& settings, const TLanguage& language)
{
    for (const std::unique_ptr<TYearSeries>& year : Years)
        year->ApplySettings(settings, language);
}

std::optional<double> TYearView::MonthTotal(TChannel total, int year, int month) const
{
    // Any role of a year is built from the same days, so the first series found gives the same
    // totals.
    const auto shown = std::ranges::find_if(Years, [year](const auto& series) { return series->Year == year; });
    if (shown == Years.end())
        return std::nullopt;
    return (*shown)->MonthTotal(total, month);
}
