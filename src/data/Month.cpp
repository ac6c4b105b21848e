#include "Month.h"

#include "Error.h"

namespace {

[[noreturn]] void raise(const char* message)
{
    throw TError(QString::fromLatin1(message));
}

TChart& requiredChart(TChart* chart)
{
    if (!chart)
        raise("Illegal State (30)");
    return *chart;
}

} // namespace

TMonth::TMonth(int month, int year, TMonth* previous, TChart* chart)
    : Year(year), Month(month), Chart(requiredChart(chart))
{
    if (!IsValidDate(year, month, 1))
        raise("Illegal State(31).");
    StartDate = EncodeDate(year, month, 1);
    EndDate = StartDate + DaysInMonth(year, month);
    if (previous) {
        Prev = previous;
        previous->Next = this;
    }
    for (TChannelSlot& slot : SumSlots)
        slot.Series = std::make_unique<TSeries>(Chart, TSeriesKind::Line);
}

TMonth::~TMonth()
{
    while (FirstDay)
        delete FirstDay; // the day's destructor moves FirstDay on
}

void TMonth::AddDay(std::unique_ptr<TDay> owned)
{
    if (!owned)
        return;
    TDay* day = owned.release();
    if (day->Month && day->Month != this)
        day->Month->RemoveDay(day);
    day->Month = this;
    if (!FirstDay) {
        FirstDay = day;
    } else {
        TDay* last = FirstDay;
        while (last->Next)
            last = last->Next;
        last->Next = day;
        day->Prev = last;
    }
    ++DayCount;
}

void TMonth::RemoveDay(TDay* day)
{
    if (day == FirstDay)
        FirstDay = day->Next;
    --DayCount;
}

TDateTime TMonth::GetStartDate(unsigned dayIndex) const
{
    const TMonth* month = this;
    while (dayIndex >= unsigned(month->DayCount) && month->Next) {
        dayIndex -= month->DayCount;
        month = month->Next;
    }
    if (!month->FirstDay)
        raise("TMonth->GetStartDate(Index) - Index out of Bounds Exception");
    return month->FirstDay->StartDateAt(dayIndex);
}

TDateTime TMonth::GetDateByMonthIndex(int monthIndex) const
{
    for (const TMonth* month = this;; month = month->Next) {
        if (month->DayCount == 0 && month->Next)
            continue; // months without days have no index
        if (monthIndex == 0)
            return month->StartDate;
        if (!month->Next)
            raise("GetDateByMonthIndex - Reached End of Data");
        --monthIndex;
    }
}

int TMonth::GetMonthIndexByDay(int dayIndex) const
{
    int monthIndex = 0;
    for (const TMonth* month = this;; month = month->Next) {
        if (dayIndex < month->DayCount)
            return monthIndex;
        if (!month->Next)
            raise("TMonth::GetMonthIndexByDay - Reached End of Data");
        dayIndex -= month->DayCount;
        monthIndex += month->DayCount > 0 ? 1 : 0;
    }
}

int TMonth::GetDayIndexByMonth(int monthIndex) const
{
    int dayIndex = 0;
    for (const TMonth* month = this;; month = month->Next) {
        if (month->DayCount == 0 && month->Next)
            continue;
        if (monthIndex == 0)
            return dayIndex;
        if (!month->Next)
            raise("TMonth::GetDayIndexByMonth - Reached End of Data");
        dayIndex += month->DayCount;
        --monthIndex;
    }
}

int TMonth::CountMonthsWithDays() const
{
    int count = 0;
    for (const TMonth* month = this; month; month = month->Next)
        count += month->DayCount > 0 ? 1 : 0;
    return count;
}

void TMonth::ShowChannel(TChart& chart, TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart,
                         TDateTime windowEnd)
{
    for (TMonth* month = this; month; month = month->Next) {
        const bool overlaps = (windowStart <= month->StartDate && windowEnd > month->StartDate) ||
                              (windowStart > month->StartDate && windowEnd < month->EndDate) ||
                              (windowEnd >= month->EndDate && windowStart < month->EndDate);
        if (IsDailyTotal(channel)) {
            if (overlaps) {
                TChannelSlot& slot = month->SumSlot(channel);
                chart.AddSeries(*slot.Series);
                slot.Series->SetLegendVisible(legend);
                if (slot.State < bestState)
                    bestState = slot.State;
                legend = false;
            }
        } else if (month->FirstDay && overlaps) {
            legend =
                month->FirstDay->ShowChannel(channel, month->Shown[channel], bestState, legend, windowStart, windowEnd);
        }
    }
}

void TMonth::HideChannel(TChannel channel)
{
    for (TMonth* month = this; month; month = month->Next) {
        if (IsDailyTotal(channel)) {
            month->Chart.RemoveSeries(*month->SumSlot(channel).Series);
        } else if (month->FirstDay && month->Shown[channel]) {
            month->FirstDay->HideChannel(channel);
            month->Shown[channel] = false;
        }
    }
}

void TMonth::ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                                  int lineWidth, TColour colour)
{
    for (TMonth* month = this; month; month = month->Next) {
        if (!IsDailyTotal(channel)) {
            if (month->FirstDay)
                month->FirstDay->ApplyChannelSettings(channel, title, outputsAsBars, othersAsBars, lineWidth, colour);
            continue;
        }
        TChannelSlot& slot = month->SumSlot(channel);
        TSeries& series = *slot.Series;
        if (slot.InChart()) {
            // Unlike the day series, the monthly bars keep their outline.
            if (othersAsBars)
                MakeBars(series, 0, true);
            else
                MakeLine(series, false);
            series.SetAxis(TVerticalAxis::Left);
        }
        ApplyLook(slot, title, lineWidth, colour, slot.InChart());
    }
}

void TMonth::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    for (TMonth* month = this; month; month = month->Next) {
        if (IsDailyTotal(channel))
            month->SumSlot(channel).Series->SetAxis(axis);
        else if (month->FirstDay)
            month->FirstDay->SetChannelAxis(channel, axis);
    }
}

void TMonth::BuildSums()
{
    if (DayCount < 1)
        return;
    TSeriesPoints& volume = SumSlot(Volume).Series->Points();
    TSeriesPoints& energy = SumSlot(Energy).Series->Points();
    const TDay* day = FirstDay;
    TDateTime noon = day->StartDate + 0.5;
    for (TChannelSlot& slot : SumSlots)
        slot.State = dsError;
    for (TDateTime t = StartDate; t < EndDate; t += 1) {
        if (day && t < noon && noon < t + 1) {
            volume.Append(noon, day->VolumeSum);
            energy.Append(noon, day->EnergySum);
            for (TChannelSlot& slot : SumSlots)
                slot.State = dsValues;
            day = day->Next;
            noon = day ? day->StartDate + 0.5 : 0;
        } else {
            volume.Append(t + 0.5, 0);
            energy.Append(t + 0.5, 0);
        }
    }
}
