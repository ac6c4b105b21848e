// The year span's series: for each year shown, a point a loaded day with its means and a bar a month with its totals,
// the year before beside it when compared. Worked out once for each year and role, until the days change.
#pragma once

#include "Viewport.h"
#include "YearSeries.h"

#include <memory>
#include <optional>
#include <vector>

class TYearView
{
public:
    TYearView(TChart& values, TChart& outputs);
    TYearView(const TYearView&) = delete;
    TYearView& operator=(const TYearView&) = delete;

    /// Puts the channel's series of the years the view shows into the charts; gives back their best data state.
    TDataState Show(const TLogAnalysis& analysis, const TViewport& view, TChannel channel,
                    const ChildSettings& settings, const TLanguage& language);
    /// Takes the channel's series of every year out of the charts.
    void Hide(TChannel channel);
    void SetAxis(TChannel channel, TVerticalAxis axis);
    void ApplySettings(const ChildSettings& settings, const TLanguage& language);
    /// Forgets what was worked out: the days changed.
    void Clear() { Years.clear(); }
    /// The sum of Volume or Energy over the loaded days of the month (1 to 12) of a year worked out; none for another
    /// year.
    std::optional<double> MonthTotal(TChannel total, int year, int month) const;

private:
    /// The series of the year in that role, made on first use.
    TYearSeries& yearSeries(const TLogAnalysis& analysis, int year, TYearSeries::TRole role,
                            const ChildSettings& settings, const TLanguage& language);

    TChart& Values;
    TChart& Outputs;
    /// The year series made so far, each for the role it was made for.
    std::vector<std::unique_ptr<TYearSeries>> Years;
};
