#include "Day.h"

#include "Error.h"
#include "Month.h"

TDay::TDay(TDateTime fileDate, TChart* valuesChart, TChart* outputsChart)
    : StartDate(fileDate), EndDate(fileDate),
      ValuesChart(valuesChart ? *valuesChart : throw TError(GetText(TxtMsgDataStructureError))),
      OutputsChart(outputsChart ? *outputsChart : throw TError(GetText(TxtMsgDataStructureError))), LastTime(fileDate)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        TSeries& series = *(Channels[channel].Series = std::make_unique<TSeries>(ValuesChart, TSeriesKind::Line));
        series.SetStairs(IsOutput(channel));
    }
    for (int lane = 0; lane < OutputCount; ++lane) {
        MakeBars(*(Lanes[lane].Series = std::make_unique<TSeries>(OutputsChart, TSeriesKind::Bar)), LaneBase(lane),
                 false);
    }
}

TDay::~TDay()
{
    if (Month)
        Month->RemoveDay(this);
    if (Prev)
        Prev->Next = Next;
    if (Next)
        Next->Prev = Prev;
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

TDateTime TDay::StartDateAt(unsigned n) const
{
    const TDay* day = this;
    for (; n > 0; --n) {
        if (!day->Next)
            throw TError(QStringLiteral("Illegal State(41)"));
        day = day->Next;
    }
    return day->StartDate;
}

bool TDay::ShowChannel(TChannel channel, bool& shown, TDataState& bestState, bool legend, TDateTime windowStart,
                       TDateTime windowEnd)
{
    for (TDay* day = this; day; day = day->Next) {
        const bool overlaps = (windowStart <= day->StartDate && day->StartDate < windowEnd) ||
                              (day->StartDate < windowStart && day->EndDate > windowEnd) ||
                              (windowStart < day->EndDate && day->EndDate <= windowEnd);
        if (!overlaps)
            continue;
        TChannelSlot& slot = day->Channels[channel];
        // An output is shown by its lane; its own line series never enters a chart. The legend flag goes to the
        // series drawn, or every day's lane would be listed.
        TSeries& drawn = IsOutput(channel) ? *day->Lanes[OutputNumber(channel)].Series : *slot.Series;
        (IsOutput(channel) ? day->OutputsChart : day->ValuesChart).AddSeries(drawn);
        shown = true;
        drawn.SetLegendVisible(legend);
        if (slot.State < bestState)
            bestState = slot.State;
        legend = false;
    }
    return legend;
}

void TDay::HideChannel(TChannel channel)
{
    for (TDay* day = this; day; day = day->Next) {
        day->ValuesChart.RemoveSeries(*day->Channels[channel].Series);
        if (IsOutput(channel))
            day->OutputsChart.RemoveSeries(*day->Lanes[OutputNumber(channel)].Series);
    }
}

void TDay::ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                                int lineWidth, TColour colour)
{
    const bool output = IsOutput(channel);
    const bool asBars = output ? outputsAsBars : othersAsBars;
    for (TDay* day = this; day; day = day->Next) {
        TChannelSlot& slot = day->Channels[channel];
        TSeries& series = *slot.Series;
        if ((output || IsOtherMeasuredValue(channel)) && slot.InChart()) {
            if (asBars)
                MakeBars(series, 0, false);
            else
                MakeLine(series, false);
            series.SetAxis(TVerticalAxis::Left);
        }
        if (output && day->Lanes[OutputNumber(channel)].InChart()) {
            const int laneNumber = OutputNumber(channel);
            TChannelSlot& lane = day->Lanes[laneNumber];
            if (outputsAsBars)
                MakeBars(*lane.Series, LaneBase(laneNumber), false);
            else
                MakeLine(*lane.Series, true);
            ApplyLook(lane, title, lineWidth, colour, true);
        }
        ApplyLook(slot, title, lineWidth, colour, slot.InChart());
    }
}

void TDay::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    for (TDay* day = this; day; day = day->Next)
        day->Channels[channel].Series->SetAxis(axis);
}
