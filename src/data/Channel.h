// The fifteen channels of an analysis: one table of what the reader, the windows, the dialogs and the report tool
// know about each. The settings keep their label and colour fields in a table of their own (ChannelSettings.h).
#pragma once

#include "TextTable.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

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

enum class TChannelGroup
{
    Input,
    OtherMeasuredValue,
    Output
};

struct TChannelInfo
{
    /// The short name used in object names, reports and settings keys: "T1" … "RError".
    QStringView Name;
    /// The column's name in a log file's header; empty for the daily totals, which no file holds.
    QStringView Column;
    TChannelGroup Group;
    /// The entry of the channel's name.
    TTextEntry DefaultName;
    /// The unit until a header names one.
    QStringView DefaultUnit;
};

/// Indexed by TChannel.
inline constexpr std::array<TChannelInfo, ChannelCount> ChannelTable = {{
    {u"T1", u"T1", TChannelGroup::Input, TxtSensorT1, u""},
    {u"T2", u"T2", TChannelGroup::Input, TxtSensorT2, u""},
    {u"T3", u"T3", TChannelGroup::Input, TxtSensorT3, u""},
    {u"T4", u"T4", TChannelGroup::Input, TxtSensorT4, u""},
    {u"T5", u"T5", TChannelGroup::Input, TxtSensorT5, u""},
    {u"T6", u"T6", TChannelGroup::Input, TxtSensorT6, u""},
    {u"TD", u"Tds", TChannelGroup::Input, TxtSensorTD, u""},
    {u"Flow", u"V'", TChannelGroup::OtherMeasuredValue, TxtFlow, u""},
    {u"Power", u"P", TChannelGroup::OtherMeasuredValue, TxtPower, u""},
    {u"R1", u"R1", TChannelGroup::Output, TxtOutputR1, u""},
    {u"R2", u"R2", TChannelGroup::Output, TxtOutputR2, u""},
    {u"R3", u"R3", TChannelGroup::Output, TxtOutputR3, u""},
    {u"RError", u"R!", TChannelGroup::Output, TxtOutputRError, u""},
    {u"Volume", u"", TChannelGroup::OtherMeasuredValue, TxtVolume, u"[l]"},
    {u"Energy", u"", TChannelGroup::OtherMeasuredValue, TxtEnergy, u"[kWh]"},
}};

/// The order in which the windows and the settings dialog list the channels, group by group, and in which the
/// settings store writes their keys: T1 to TD, Flow, Power, Volume, Energy, R1 to RError.
inline constexpr std::array<TChannel, ChannelCount> ChannelDisplayOrder = {
    T1, T2, T3, T4, T5, T6, TD, Flow, Power, Volume, Energy, R1, R2, R3, RError};

/// The order in which a window puts the series of the ticked channels into its charts, which is their drawing and
/// legend order, in pictures too: the outputs, the other values with the totals first and Flow before Power, then the
/// temperatures back to T1, which so ends on top.
inline constexpr std::array<TChannel, ChannelCount> ChannelDrawingOrder = {
    RError, R3, R2, R1, Energy, Volume, Flow, Power, TD, T6, T5, T4, T3, T2, T1};

/// The thirteen value columns of a data line, in file order: every channel a log file measures.
inline constexpr std::array<TChannel, ColumnChannelCount> MeasuredChannels = {T1,   T2,    T3, T4, T5, T6,    TD,
                                                                              Flow, Power, R1, R2, R3, RError};

constexpr bool IsOutput(int channel)
{
    return ChannelTable[channel].Group == TChannelGroup::Output;
}

/// The lanes of the outputs chart, R1's at the top: the bars of lane k (0 for R1 to 3 for RError) stand on
/// LaneBase(k), 15 units below the lane above.
constexpr double LaneBase(int lane)
{
    return 44.5 - 15.0 * lane;
}

/// Volume and Energy: computed while reading, shown per day by the months of a range.
inline constexpr std::array<TChannel, 2> DailyTotals = {Volume, Energy};

constexpr bool IsDailyTotal(int channel)
{
    return channel == DailyTotals[0] || channel == DailyTotals[1];
}

/// 0 for R1 up to 3 for RError.
constexpr int OutputNumber(int channel)
{
    return channel - R1;
}

/// The channels of one group, in display order.
std::span<const TChannel> ChannelsOf(TChannelGroup group);

QString ChannelName(TChannel channel);
/// The channel of a short name ("T1", "power": in any case); none for another name.
std::optional<TChannel> ChannelNamed(QStringView name);
