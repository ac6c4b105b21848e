// A month node: the days of one calendar month of a range, and the month's series of daily totals.
#pragma once

#include "Day.h"

#include <array>
#include <memory>
#include <vector>

class TMonth
{
public:
    /// An empty month whose sum series belong to `chart`.
    TMonth(int month, int year, TChart& chart);
    TMonth(const TMonth&) = delete;
    TMonth& operator=(const TMonth&) = delete;

    /// Appends the day; the month owns it from now on.
    void AddDay(std::unique_ptr<TDay> day);
    bool IsMonth(int month, int year) const { return Month == month && Year == year; }
    /// Whether a day of the month holds the calendar day of `date`.
    bool HoldsDayOf(TDateTime date) const;
    int DayCount() const { return static_cast<int>(Days.size()); }

    /// Puts the channel's series of the days (or the month's total) overlapping [windowStart, windowEnd) into the
    /// charts; the first one shown takes the legend entry if `legend` is set. Gives back whether it is still free.
    bool ShowChannel(TChart& chart, TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart,
                     TDateTime windowEnd);
    void HideChannel(TChannel channel);
    void ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                              int lineWidth, TColour colour);
    void SetChannelAxis(TChannel channel, TVerticalAxis axis);
    /// Fills the two sum series anew: one point at noon of every calendar day.
    void BuildSums();

    /// The sum slot of Volume or Energy.
    TChannelSlot& SumSlot(TChannel channel) { return SumSlots[channel - Volume]; }

    const int Year;
    const int Month;
    TChart& Chart;
    TDateTime StartDate;
    /// The first day of the following month.
    TDateTime EndDate;
    /// In the order they were added, which is date order.
    std::vector<std::unique_ptr<TDay>> Days;
    /// Per channel: some day of this month is shown.
    std::array<bool, ChannelCount> Shown{};
    std::array<TChannelSlot, 2> SumSlots;
};
