// The fifteen channels of an analysis, their names, groups and data states.
#pragma once

#include "TextTable.h"

#include <QString>

#include <cstdint>

/// Channel index: 0 to 12 are the value columns of a data line in file order, 13 and 14 the daily totals.
enum TChannel : int
{
    T1,
    T2,
    T3,
    T4,
    T5,
    T6,
    TD,
    Flow,
    Power,
    R1,
    R2,
    R3,
    RError,
    Volume,
    Energy,
    ChannelCount
};

/// Value columns of a data line.
constexpr int ColumnChannelCount = Volume;
/// Outputs R1 to RError, each with a lane in the outputs chart.
constexpr int OutputCount = 4;

constexpr bool IsOutput(int channel)
{
    return channel >= R1 && channel <= RError;
}

constexpr bool IsOtherMeasuredValue(int channel)
{
    return channel == Flow || channel == Power || channel == Volume || channel == Energy;
}

/// 0 for R1 up to 3 for RError.
constexpr int OutputNumber(int channel)
{
    return channel - R1;
}

/// The short name used in files, reports and settings keys: "T1" … "RError".
QString ChannelName(TChannel channel);

/// The text-table entry of the channel's display name.
TTextEntry ChannelTextEntry(TChannel channel);

/// How much the log files gave for a channel; only ever decreases while lines are parsed.
enum TDataState : std::uint8_t
{
    dsValues = 0,
    dsError = 1,
    dsEmpty = 2,
    dsNone = 3
};
