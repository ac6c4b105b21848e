// The series of one calendar year in the year span: a point a loaded day with the day's time-weighted mean, the
// outputs' in their lanes, and a bar a month with the sum of its days' Volume or Energy.
#pragma once

#include "Chart.h"
#include "Day.h"
#include "Settings.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TLanguage;

/// A loaded day's time-weighted mean of each measured channel; none where the channel has no value that day.
using TDayMeans = std::array<std::optional<double>, ColumnChannelCount>;

/// The means of each of the days, worked out on all cores.
std::vector<TDayMeans> DailyMeans(std::span<const TDay* const> days);

class TYearSeries
{
public:
    /// How the year is drawn: as the year shown, beside the year before it, or as that year before, drawn lighter,
    /// its lines dashed and moved on by a year so that its months lie under those of the year shown.
    enum class TRole
    {
        Alone,
        BesideBefore,
        Before
    };

    /// From the loaded days of `year`, which are in date order, and their means.
    TYearSeries(std::span<const TDay* const> days, std::vector<TDayMeans> means, int year, TRole role, TChart& values,
                TChart& outputs);
    TYearSeries(const TYearSeries&) = delete;
    TYearSeries& operator=(const TYearSeries&) = delete;

    /// Puts the channel's series into its chart; gives back its data state.
    TDataState Show(TChannel channel);
    void Hide(TChannel channel);
    void ApplySettings(const ChildSettings& settings, const TLanguage& language);
    void SetChannelAxis(TChannel channel, TVerticalAxis axis);
    /// The sum of Volume or Energy over the loaded days of the month (1 to 12).
    double MonthTotal(TChannel total, int month) const { return Totals[total - Volume][month - 1]; }

    const int Year;
    const TRole Role;
    /// The days' means, for the same year in another role.
    const std::vector<TDayMeans> Means;

private:
    struct TSlot
    {
        TDataState State = dsNone;
        std::unique_ptr<TSeries> Series;
    };

    TChart& Values;
    TChart& Outputs;
    std::array<TSlot, ChannelCount> Slots;
    std::array<std::array<double, 12>, 2> Totals{};
};
