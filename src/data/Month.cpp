#include "Month.h"

void TMonth::RemoveDay(TDay* day)
{
    if (day == FirstDay)
        FirstDay = day->Next;
    --DayCount;
}
