#include "Month.h"

#include "Error.h"

#include <algorithm>

TMonth::TMonth(int month, int year, TChart& chart) : Year(year), Month(month), Chart(chart)
{
    if (!IsValidDate(year, month, 1))
        RaiseInternalError(31);
    StartDate = EncodeDate(year, month, 1);
    EndDate = StartDate + DaysInMonth(year, month);
    for (TChannelSlot& slot : SumSlots)
        slot.Series = std::make_unique<TSeries>(Chart, TSeriesKind::Line);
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

bool TMonth::ShowChannel(TChart& chart, TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart,
                         TDateTime windowEnd)
{
    const bool overlaps = (windowStart <= StartDate && windowEnd > StartDate) ||
                          (windowStart > StartDate && windowEnd < EndDate) ||
                          (windowEnd >= EndDate && windowStart < EndDate);
    if (!overlaps)
        return legend;
    if (IsDailyTotal(channel)) {
        TChannelSlot& slot = SumSlot(channel);
        chart.AddSeries(*slot.Series);
        slot.Series->SetLegendVisible(legend);
        bestState = std::min(bestState, slot.State);
        return false;
    }
    for (const std::unique_ptr<TDay>& day : Days) {
        if (day->ShowChannel(channel, bestState, legend, windowStart, windowEnd)) {
            Shown[channel] = true;
            legend = false;
        }
    }
    return legend;
}

void TMonth::HideChannel(TChannel channel)
{
    if (IsDailyTotal(channel)) {
        Chart.RemoveSeries(*SumSlot(channel).Series);
        return;
    }
    if (!Shown[channel])
        return;
    for (const std::unique_ptr<TDay>& day : Days)
        day->HideChannel(channel);
    Shown[channel] = false;
}

void TMonth::ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                                  int lineWidth, TColour colour)
{
    if (!IsDailyTotal(channel)) {
        for (const std::unique_ptr<TDay>& day : Days)
            day->ApplyChannelSettings(channel, title, outputsAsBars, othersAsBars, lineWidth, colour);
        return;
    }
    TChannelSlot& slot = SumSlot(channel);
    if (slot.InChart()) {
        // Unlike the day series, the monthly bars keep their outline.
        if (othersAsBars)
            MakeBars(*slot.Series, 0, true);
        else
            MakeLine(*slot.Series, false);
        slot.Series->SetAxis(TVerticalAxis::Left);
    }
    ApplyLook(slot, title, lineWidth, colour, slot.InChart());
}

void TMonth::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    if (IsDailyTotal(channel)) {
        SumSlot(channel).Series->SetAxis(axis);
        return;
    }
    for (const std::unique_ptr<TDay>& day : Days)
        day->SetChannelAxis(channel, axis);
}

void TMonth::BuildSums()
{
    if (Days.empty())
        return;
    TSeriesPoints volume, energy;
    auto day = Days.begin();
    TDateTime noon = (*day)->StartDate + 0.5;
    for (TChannelSlot& slot : SumSlots)
        slot.State = dsError;
    for (TDateTime t = StartDate; t < EndDate; t += 1) {
        if (day != Days.end() && t < noon && noon < t + 1) {
            volume.Append(noon, (*day)->VolumeSum);
            energy.Append(noon, (*day)->EnergySum);
            for (TChannelSlot& slot : SumSlots)
                slot.State = dsValues;
            ++day;
            noon = day != Days.end() ? (*day)->StartDate + 0.5 : 0;
        } else {
            volume.Append(t + 0.5, 0);
            energy.Append(t + 0.5, 0);
        }
    }
    SumSlot(Volume).Series->SetPoints(std::move(volume));
    SumSlot(Energy).Series->SetPoints(std::move(energy));
}
