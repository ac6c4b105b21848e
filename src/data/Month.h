// A month node: the days of one calendar month of a range.
#pragma once

#include "Day.h"

#include <memory>
#include <vector>

class TMonth
{
public:
    TMonth(int month, int year);
    TMonth(const TMonth&) = delete;
    TMonth& operator=(const TMonth&) = delete;

    /// Appends the day; the month owns it from now on.
    void AddDay(std::unique_ptr<TDay> day);
    bool IsMonth(int month, int year) const { return Month == month && Year == year; }
    /// Whether a day of the month holds the calendar day of `date`.
    bool HoldsDayOf(TDateTime date) const;
    int DayCount() const { return static_cast<int>(Days.size()); }
    /// Whether the month overlaps the stretch from `start` to `end`.
    bool Overlaps(TDateTime start, TDateTime end) const;

    const int Year;
    const int Month;
    TDateTime StartDate;
    /// The first day of the following month.
    TDateTime EndDate;
    /// In the order they were added, which is date order.
    std::vector<std::unique_ptr<TDay>> Days;
};
