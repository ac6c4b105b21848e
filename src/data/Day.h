// A day node: the series of one loaded log file, with its daily totals.
#pragma once

#include "Chart.h"
#include "DateTime.h"
#include "LogFile.h"

#include <array>
#include <memory>

class TMonth;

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

/// Base of the bars of output lane k: the lanes lie 15 units apart from the top.
constexpr double LaneBase(int lane)
{
    return 44.5 - 15.0 * lane;
}

class TDay
{
public:
    /// Creates the fifteen channel series in the values chart and the four lane series in the outputs chart.
    TDay(TDateTime fileDate, TChart* valuesChart, TChart* outputsChart);
    /// Leaves its month and chain; its series leave their charts.
    ~TDay();
    TDay(const TDay&) = delete;
    TDay& operator=(const TDay&) = delete;

    // Operations on the chain of days from this one on.

    /// StartDate of the day n steps further along the chain.
    TDateTime StartDateAt(unsigned n) const;
    /// Puts the channel's series of every day overlapping [windowStart, windowEnd) into its chart. The first day shown
    /// takes the legend entry if `legend` is set; gives back whether the legend entry is still free.
    bool ShowChannel(TChannel channel, bool& shown, TDataState& bestState, bool legend, TDateTime windowStart,
                     TDateTime windowEnd);
    void HideChannel(TChannel channel);
    void ApplyChannelSettings(TChannel channel, const QString& title, bool outputsAsBars, bool othersAsBars,
                              int lineWidth, TColour colour);
    void SetChannelAxis(TChannel channel, TVerticalAxis axis);

    TDay* Prev = nullptr;
    TDay* Next = nullptr;
    TMonth* Month = nullptr;

    TDateTime StartDate;
    TDateTime EndDate;
    double VolumeSum = 0;
    double EnergySum = 0;

    TChart& ValuesChart;
    TChart& OutputsChart;
    std::array<TChannelSlot, ChannelCount> Channels;
    std::array<TChannelSlot, OutputCount> Lanes;

    // State of the one parse of the day's file.
    TDateTime LastTime;
    bool FirstTimeSet = false;
    TDateTime Interval = 0;
    TDateTime PrevSampleTime = 0;
    double LastFlow = 0;
    double LastPower = 0;
};
