// A day node: the points of one loaded log file, with its daily totals.
#pragma once

#include "DayReader.h"

#include <array>

class TDay
{
public:
    explicit TDay(TParsedDay parsed);

    /// The points of lines read after the day's own, with the totals and data states of all of them.
    void Append(const TParsedDay& more);
    /// The day read anew from its file.
    void Replace(TParsedDay whole);
    /// Lets the points go; the totals, data states and dates stay. For a reader that took what it needs of them.
    void ReleasePoints();
    /// VolumeSum or EnergySum.
    double Total(TChannel total) const { return total == Volume ? VolumeSum : EnergySum; }

    TDateTime StartDate;
    TDateTime EndDate;
    double VolumeSum;
    double EnergySum;
    /// The timestamp of the last record read; 0 without one.
    TDateTime LastRecord;

    /// The daily totals' entries stay empty: they are the day's sums.
    std::array<TChannelPoints, ChannelCount> Channels;
    /// The bars of the outputs, a lane each.
    std::array<TSeriesPoints, OutputCount> Lanes;
};
