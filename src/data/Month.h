// A month node: the days of one calendar month of a range, and the month's series of daily totals.
#pragma once

#include "Day.h"

class TMonth
{
public:
    void RemoveDay(TDay* day);

    TDay* FirstDay = nullptr;
    int DayCount = 0;
};
