// A day node: the series of one loaded log file, with its daily totals.
#pragma once

#include "Chart.h"
#include "DayReader.h"

#include <array>
#include <memory>

/// What a day or month keeps per channel.
struct TChannelSlot
{
    /// No colour applied yet; no real colour has a top byte.
    static constexpr TColour NoColour = 0xFF000000;

    TColour Colour = NoColour;
    TDataState State = dsNone;
    std::unique_ptr<TSeries> Series;

    bool InChart() const { return Series->IsInChart(); }
};

/// Gives every bar of a series the look bars have in both charts: standing on `base`, 75 % wide, not stacked.
void MakeBars(TSeries& series, double base, bool outline);
void MakeLine(TSeries& series, bool stairs);
/// Gives a slot's series its title and, as a line, its width; with `recolour`, also the colour if it changed.
void ApplyLook(TChannelSlot& slot, const QString& title, int lineWidth, TColour colour, bool recolour);

class TDay
{
public:
    /// Puts the day's points into fifteen channel series of the values chart and four lane series of the outputs
    /// chart. Series belong to their chart's thread: so does a day.
    TDay(TParsedDay parsed, TChart& valuesChart, TChart& outputsChart);
    TDay(const TDay&) = delete;
    TDay& operator=(const TDay&) = delete;

    /// Puts the channel's series into its chart when the day overlaps [windowStart, windowEnd), listed in the legend
    /// if `legend` is set; gives back whether it did.
    bool ShowChannel(TChannel channel, TDataState& bestState, bool legend, TDateTime windowStart, TDateTime windowEnd);
    void HideChannel(TChannel channel);
    void ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                              int lineWidth, TColour colour);
    void SetChannelAxis(TChannel channel, TVerticalAxis axis);

    /// The points of lines read after the day's own, with the totals and data states of all of them.
    void Append(const TParsedDay& more);
    /// The day read anew from its file.
    void Replace(TParsedDay whole);
    /// Lets the points go; the totals, data states and dates stay. For a reader that took what it needs of them.
    void ReleasePoints();

    TDateTime StartDate;
    TDateTime EndDate;
    double VolumeSum;
    double EnergySum;
    /// The timestamp of the last record read; 0 without one.
    TDateTime LastRecord;

    TChart& ValuesChart;
    TChart& OutputsChart;
    std::array<TChannelSlot, ChannelCount> Channels;
    std::array<TChannelSlot, OutputCount> Lanes;
};
