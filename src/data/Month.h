// A month node: the days of one calendar month of a range, and the month's series of daily totals.
#pragma once

#include "Day.h"

#include <array>
#include <memory>

class TMonth
{
public:
    /// Links itself behind `previous` when given.
    TMonth(int month, int year, TMonth* previous, TChart* chart);
    /// Destroys its days and sum series; does not unlink itself from its neighbours.
    ~TMonth();
    TMonth(const TMonth&) = delete;
    TMonth& operator=(const TMonth&) = delete;

    /// Appends the day to the month's chain; the month owns it from now on.
    void AddDay(std::unique_ptr<TDay> day);
    /// Called by a day that is destroyed.
    void RemoveDay(TDay* day);
    bool IsMonth(int month, int year) const { return Month == month && Year == year; }

    // Queries over the chain of months from this one on. Day indices count the days of all months in order;
    // month indices count only months that hold days.
    TDateTime GetStartDate(unsigned dayIndex) const;
    TDateTime GetDateByMonthIndex(int monthIndex) const;
    int GetMonthIndexByDay(int dayIndex) const;
    int GetDayIndexByMonth(int monthIndex) const;
    int CountMonthsWithDays() const;

    // Operations on the chain of months from this one on.
    void ShowChannel(TChart& chart, TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart,
                     TDateTime windowEnd);
    void HideChannel(TChannel channel);
    void ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                              int lineWidth, TColour colour);
    void SetChannelAxis(TChannel channel, TVerticalAxis axis);
    /// Fills the two sum series of this month alone: one point at noon of every calendar day.
    void BuildSums();

    /// The sum slot of Volume or Energy.
    TChannelSlot& SumSlot(TChannel channel) { return SumSlots[channel - Volume]; }

    int Year;
    int Month;
    int DayCount = 0;
    TMonth* Prev = nullptr;
    TMonth* Next = nullptr;
    TChart& Chart;
    TDay* FirstDay = nullptr;
    TDateTime StartDate;
    TDateTime EndDate;
    std::array<bool, ChannelCount> Shown{};
    std::array<TChannelSlot, 2> SumSlots;
};
