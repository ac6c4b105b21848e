#include "Day.h"

TDay::TDay(TParsedDay parsed, TChart& valuesChart, TChart& outputsChart)
    : StartDate(parsed.StartDate), EndDate(parsed.EndDate), VolumeSum(parsed.VolumeSum), EnergySum(parsed.EnergySum),
      LastRecord(parsed.LastRecord), ValuesChart(valuesChart), OutputsChart(outputsChart)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        TChannelSlot& slot = Channels[channel];
        slot.State = parsed.Channels[channel].State;
        slot.Series = std::make_unique<TSeries>(ValuesChart, TSeriesKind::Line);
        slot.Series->SetStairs(IsOutput(channel));
        slot.Series->Points() = std::move(parsed.Channels[channel].Points);
    }
    for (int lane = 0; lane < OutputCount; ++lane) {
        Lanes[lane].Series = std::make_unique<TSeries>(OutputsChart, TSeriesKind::Bar);
        MakeBars(*Lanes[lane].Series, LaneBase(lane), false);
        Lanes[lane].Series->Points() = std::move(parsed.Lanes[lane]);
    }
}

void TDay::Append(const TParsedDay& more)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Channels[channel].State = more.Channels[channel].State;
        Channels[channel].Series->AppendPoints(more.Channels[channel].Points);
    }
    for (int lane = 0; lane < OutputCount; ++lane)
        Lanes[lane].Series->AppendPoints(more.Lanes[lane]);
    VolumeSum = more.VolumeSum;
    EnergySum = more.EnergySum;
    LastRecord = more.LastRecord;
}

void TDay::Replace(TParsedDay whole)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Channels[channel].State = whole.Channels[channel].State;
        Channels[channel].Series->SetPoints(std::move(whole.Channels[channel].Points));
    }
    for (int lane = 0; lane < OutputCount; ++lane)
        Lanes[lane].Series->SetPoints(std::move(whole.Lanes[lane]));
    StartDate = whole.StartDate;
    EndDate = whole.EndDate;
    VolumeSum = whole.VolumeSum;
    EnergySum = whole.EnergySum;
    LastRecord = whole.LastRecord;
}

void TDay::ReleasePoints()
{
    for (TChannelSlot& slot : Channels)
        slot.Series->SetPoints({});
    for (TChannelSlot& lane : Lanes)
        lane.Series->SetPoints({});
}

void MakeBars(TSeries& series, double base, bool outline)
{
    series.SetKind(TSeriesKind::Bar);
    series.SetBarBase(base);
    series.SetBarWidthPercent(75);
    series.SetBarOutline(outline);
}

void MakeLine(TSeries& series, bool stairs)
{
    series.SetKind(TSeriesKind::Line);
    series.SetStairs(stairs);
}

void ApplyLook(TChannelSlot& slot, const QString& title, int lineWidth, TColour colour, bool recolour)
{
    if (recolour && slot.Colour != colour) {
        slot.Series->SetColour(colour);
        slot.Colour = colour;
    }
    slot.Series->SetTitle(title);
    if (slot.Series->Kind() == TSeriesKind::Line)
        slot.Series->SetLineWidth(lineWidth);
}

bool TDay::ShowChannel(TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart, TDateTime windowEnd)
{
    const bool overlaps = (windowStart <= StartDate && StartDate < windowEnd) ||
                          (StartDate < windowStart && EndDate > windowEnd) ||
                          (windowStart < EndDate && EndDate <= windowEnd);
    if (!overlaps)
        return false;
    TChannelSlot& slot = Channels[channel];
    // An output is shown by its lane; its own line series never enters a chart. The legend flag goes to the
    // series drawn, or every day's lane would be listed.
    TSeries& drawn = IsOutput(channel) ? *Lanes[OutputNumber(channel)].Series : *slot.Series;
    (IsOutput(channel) ? OutputsChart : ValuesChart).AddSeries(drawn);
    drawn.SetLegendVisible(legend);
    bestState = std::min(bestState, slot.State);
    return true;
}

void TDay::HideChannel(TChannel channel)
{
    ValuesChart.RemoveSeries(*Channels[channel].Series);
    if (IsOutput(channel))
        OutputsChart.RemoveSeries(*Lanes[OutputNumber(channel)].Series);
}

void TDay::ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                                int lineWidth, TColour colour)
{
    const bool output = IsOutput(channel);
    TChannelSlot& slot = Channels[channel];
    TSeries& series = *slot.Series;
    if (ChannelTable[channel].Group != TChannelGroup::Input && slot.InChart()) {
        if (output ? outputsAsBars : othersAsBars)
            MakeBars(series, 0, false);
        else
            MakeLine(series, false);
        series.SetAxis(TVerticalAxis::Left);
    }
    if (output && Lanes[OutputNumber(channel)].InChart()) {
        const int laneNumber = OutputNumber(channel);
        TChannelSlot& lane = Lanes[laneNumber];
        if (outputsAsBars)
            MakeBars(*lane.Series, LaneBase(laneNumber), false);
        else
            MakeLine(*lane.Series, true);
        ApplyLook(lane, title, lineWidth, colour, true);
    }
    ApplyLook(slot, title, lineWidth, colour, slot.InChart());
}

void TDay::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    Channels[channel].Series->SetAxis(axis);
}
