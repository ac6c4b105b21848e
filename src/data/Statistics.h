// Figures of the channels over a stretch of time: the statistics panel's and the report's.
#pragma once

#include "Day.h"

#include <span>

struct TChannelFigures
{
    /// Some record of the stretch has a value; the other fields are 0 otherwise.
    bool HasValues = false;
    double Minimum = 0;
    /// The first record with the minimum.
    TDateTime MinimumAt = 0;
    double Maximum = 0;
    TDateTime MaximumAt = 0;
    /// Time-weighted: each record's value holds until the channel's next record of the same day. Where no record has a
    /// next one in the stretch, the plain mean of the values.
    double Mean = 0;
    /// Outputs: how long the value was above 0 (in days), weighed the same way.
    TDateTime OnTime = 0;
    /// Outputs: how often the value went from 0 to above it; a day's first record above 0 counts as a start.
    int Starts = 0;
};

/// The channel's figures over [from, to) of the days, which are in date order. A record before `from` holds into
/// the stretch until the next one.
TChannelFigures FiguresOf(std::span<const TDay* const> days, TChannel channel, TDateTime from, TDateTime to);

/// Volume (litres) or Energy (kWh) of [from, to), counted as the daily totals are: each value of Flow or Power
/// holds until the next one, a day's last until its end. Over whole days, the sum of their totals.
double TotalOf(std::span<const TDay* const> days, TChannel total, TDateTime from, TDateTime to);
