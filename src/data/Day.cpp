/*
 * Builds a day node from a parsed day and keeps it current. Append adds the points of later lines
 * of a growing file, Replace swaps in a full re-read, and ReleasePoints frees the points while
 * totals and dates stay.
 */
#include "Day.h"

TDay::TDay(TParsedDay parsed)
    : StartDate(parsed.StartDate), EndDate(parsed.EndDate), VolumeSum(parsed.VolumeSum), EnergySum(parsed.EnergySum),
      LastRecord(parsed.LastRecord), Channels(std::move(parsed.Channels)), Lanes(std::move(parsed.Lanes))
{
}

void TDay::Append(const TParsedDay& more)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Channels[channel].State = more.Channels[channel].State;
        Channels[channel].Points.Append(more.Channels[channel].Points);
    }
    for (int lane = 0; lane < OutputCount; ++lane)
        Lanes[lane].Append(more.Lanes[lane]);
    // Assigned, not added: the reading carries the totals across pieces, so these already cover
    // every line read.
    VolumeSum = more.VolumeSum;
    EnergySum = more.EnergySum;
    LastRecord = more.LastRecord;
}

void TDay::Replace(TParsedDay whole)
{
    StartDate = whole.StartDate;
    EndDate = whole.EndDate;
    VolumeSum = whole.VolumeSum;
    EnergySum = whole.EnergySum;
    LastRecord = whole.LastRecord;
    Channels = std::move(whole.Channels);
    Lanes = std::move(whole.Lanes);
}

void TDay::ReleasePoints()
{
    for (TChannelPoints& channel : Channels)
        channel.Points = {};
    for (TSeriesPoints& lane : Lanes)
        lane = {};
}
