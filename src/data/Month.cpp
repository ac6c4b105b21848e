/*
 * Holds the days of one calendar month, spanning from its first day up to the first day of the
 * next month.
 */
#include "Month.h"

#include "Error.h"

#include <algorithm>

TMonth::TMonth(int month, int year) : Year(year), Month(month)
{
    if (!IsValidDate(year, month, 1))
        RaiseInternalError(31);
    StartDate = EncodeDate(year, month, 1);
    EndDate = StartDate + DaysInMonth(year, month);
}

void TMonth::AddDay(std::unique_ptr<TDay> day)
{
    Days.push_back(std::move(day));
}

bool TMonth::HoldsDayOf(TDateTime date) const
{
    const int dayOfMonth = DecodeDate(date).Day;
    return std::any_of(Days.begin(), Days.end(), [dayOfMonth](const std::unique_ptr<TDay>& day) {
        return DecodeDate(day->StartDate).Day == dayOfMonth;
    });
}

bool TMonth::Overlaps(TDateTime start, TDateTime end) const
{
    // True when the stretch crosses the month's start, lies inside it, or crosses its end; a
    // stretch covering the whole month falls under the first case.
    return (start <= StartDate && end > StartDate) || (start > StartDate && end < EndDate) ||
           (end >= EndDate && start < EndDate);
}
