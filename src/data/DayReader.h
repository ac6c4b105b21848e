// Reading the data lines of one log file into the points, data states and daily totals of its day.
#pragma once

#include "Channel.h"
#include "Conversion.h"
#include "SeriesPoints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// How much the log files gave for a channel; only ever decreases while lines are read.
enum TDataState : std::uint8_t
{
    dsValues = 0,
    dsError = 1,
    dsEmpty = 2,
    dsNone = 3
};

struct TChannelPoints
{
    TDataState State = dsNone;
    TSeriesPoints Points;
};

/// Where a value that is not a number ended the reading of a file.
struct TCutOff
{
    /// Among the data lines read, counted from 0.
    std::size_t DataLine;
    /// In the file, counted from 1 with the header and empty lines; filled by the reader that has the file's text.
    std::size_t FileLine = 0;
    TChannel Channel;
};

/// A day as read from its file: plain data, so that any thread can make it.
struct TParsedDay
{
    TDateTime StartDate = 0;
    TDateTime EndDate = 0;
    double VolumeSum = 0;
    double EnergySum = 0;
    /// The daily totals' own entries stay empty: the months of a range show the totals.
    std::array<TChannelPoints, ChannelCount> Channels;
    /// The bars of the outputs, a lane each.
    std::array<TSeriesPoints, OutputCount> Lanes;
    /// Set when the reading stopped before the last line.
    std::optional<TCutOff> CutOff;
    /// The timestamp of the last record taken; 0 without one.
    TDateTime LastRecord = 0;
};

/// How far the reading of one file has come. Kept by whoever reads a file that grows, so that the lines added later
/// read on as the lines of the whole file would: the timestamp style, the spacing that tells gaps, the order rule,
/// the daily totals and the data states carry on, and a value that is not a number ends the reading for good.
struct TDayReading
{
    /// A daily total of Flow (litres per minute) or Power (per hour): each interval between two read lines weighs
    /// with the last numeric value before the later line.
    struct TTotal
    {
        double UnitsPerDay;
        double Last = 0;
        double Sum = 0;
        /// The current line's interval is in the sum.
        bool Counted = false;

        void Count(TDateTime from, TDateTime to)
        {
            if (from != 0)
                Sum += (to - from) * UnitsPerDay * Last;
            Counted = true;
        }
    };

    /// Reading the day of `fileDate` from its first line, in `style`, scaled to kilowatts with `powerInWatts`.
    TDayReading(TDateTime fileDate, TTimestampStyle style, bool powerInWatts);

    TDateTime FileDate;
    bool PowerInWatts;
    TTimestampStyle Style;
    TDateTime LastTime;
    bool FirstTimeSet = false;
    TDateTime Interval = 0;
    /// The interval in whole minutes.
    double IntervalMinutes = 0;
    /// Timestamp of the last line whose fields were read.
    TDateTime PrevSampleTime = 0;
    TTotal Volume{1440};
    TTotal Energy{24};
    std::array<TDataState, ColumnChannelCount> States;
    /// The data lines read so far, the one that ended the reading not counted.
    std::size_t LinesRead = 0;
    /// A value that is not a number ended the reading; no further line is read.
    bool Ended = false;
    /// The column of that value.
    TChannel NotANumber = T1;
};

/// Reads the data lines of log files into days. Keeps its working buffers from one file to the next: one reader per
/// thread.
class TDayReader
{
public:
    /// The day of `fileDate` from its data lines, read in `style` (a line in the other style switches it for the rest
    /// of the file) and, with `powerInWatts`, scaled to kilowatts. A value that is not a number ends the reading,
    /// noted in the day's CutOff: what was read before it stays, but the totals are not carried on to midnight.
    TParsedDay Read(TDateTime fileDate, std::span<const std::string_view> lines, TTimestampStyle style,
                    bool powerInWatts);
    /// The points of the lines, read on from where `reading` stands, which they move on; the totals, data states and
    /// last record are those of all lines read so far. The reading must not have ended.
    TParsedDay Read(TDayReading& reading, std::span<const std::string_view> lines);

private:
    struct TLine
    {
        TDateTime Time;
        bool StartsGap;
    };
    /// A number of a column, in sixteen bytes: a plain decimal as its digits, any other number as its value's bits.
    struct TLineValue
    {
        std::int64_t DigitsOrBits;
        std::uint32_t Line;
        std::int8_t FractionDigits;
        bool Negative;

        TNumber Number() const;
    };
    /// The numbers of a column, with what decides how they are kept.
    struct TColumn
    {
        std::vector<TLineValue> Values;
        /// Values on lines that start a gap, each of which takes a gap marker before it.
        std::size_t Gaps = 0;
        /// Bit f + 1 for every number of fraction digits f seen, bit 0 for a number that is no plain decimal.
        std::uint32_t FractionDigitsSeen = 0;
        std::int64_t MaxDigits = 0;

        /// Empty again, keeping the memory of the values.
        void Clear();
        void Add(const TNumber& number, std::uint32_t line, bool startsGap)
        {
            const bool plain = number.FractionDigits >= 0;
            Values.push_back({plain ? number.Digits : std::bit_cast<std::int64_t>(number.Other), line,
                              static_cast<std::int8_t>(number.FractionDigits), number.Negative});
            Gaps += startsGap;
            FractionDigitsSeen |= 1u << (number.FractionDigits + 1);
            MaxDigits = std::max(MaxDigits, number.Digits);
        }
        std::size_t PointCount() const { return Values.size() + Gaps; }
    };
    bool readLine(TDayReading& state, std::string_view line);
    std::shared_ptr<TPointKeys> keysOf(const TColumn& column) const;
    std::shared_ptr<TPointValues> decimalsOf(const TColumn& column) const;
    template <typename TMap> std::shared_ptr<TPointValues> floatsOf(const TColumn& column, TMap map) const;

    TTimestampReader timestamps;
    // The accepted lines of the file being read, and the numeric values of each column.
    std::vector<TLine> acceptedLines;
    std::array<TColumn, ColumnChannelCount> columns;
};
