#include "DayReader.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

TDayReading::TDayReading(TDateTime fileDate, TTimestampStyle style, bool powerInWatts)
    : FileDate(fileDate), PowerInWatts(powerInWatts), Style(style), LastTime(fileDate)
{
    States.fill(dsNone);
}

namespace {

std::string_view timestampText(std::string_view line)
{
    const std::size_t separator = line.find(';');
    return separator == std::string_view::npos ? std::string_view() : line.substr(0, separator);
}

bool readTimestampInEitherStyle(std::string_view line, TTimestampStyle style, TDateTime& time)
{
    const std::string_view text = timestampText(line);
    return TryReadDateTime(text, style, time) || TryReadDateTime(text, OtherStyle(style), time);
}

// Some loggers write the first record of a day with the previous day's date; it takes the date of the second record,
// unless that would put it after the second record (a record written late the evening before keeps its own date).
std::string_view repairedFirstLine(std::span<const std::string_view> lines, TTimestampStyle style,
                                   std::string& repaired)
{
    constexpr std::size_t dateLength = 10;
    const std::string_view first = lines[0];
    if (lines.size() < 2 || first.size() <= dateLength || lines[1].size() <= dateLength)
        return first;
    repaired.assign(lines[1].substr(0, dateLength));
    repaired.append(first.substr(dateLength));
    TDateTime repairedTime, secondTime;
    if (readTimestampInEitherStyle(repaired, style, repairedTime) &&
        readTimestampInEitherStyle(lines[1], style, secondTime) && repairedTime > secondTime)
        return first;
    return repaired;
}

} // namespace

TNumber TDayReader::TLineValue::Number() const
{
    if (FractionDigits < 0)
        return {0, -1, Negative, std::bit_cast<double>(DigitsOrBits)};
    return {DigitsOrBits, FractionDigits, Negative, 0};
}

void TDayReader::TColumn::Clear()
{
    Values.clear();
    Gaps = 0;
    FractionDigitsSeen = 0;
    MaxDigits = 0;
}

std::shared_ptr<TPointKeys> TDayReader::keysOf(const TColumn& column) const
{
    auto keys = std::make_shared<TPointKeys>();
    keys->Origin = acceptedLines[column.Values.front().Line].Time;
    keys->OffsetSeconds.resize(column.PointCount());
    float* out = keys->OffsetSeconds.data();
    for (const TLineValue& value : column.Values) {
        const TLine& line = acceptedLines[value.Line];
        const auto offset = static_cast<float>((line.Time - keys->Origin) * 86400.0);
        if (line.StartsGap)
            *out++ = offset;
        *out++ = offset;
    }
    return keys;
}

// The values as short decimals, in one byte or two, or nothing when they are not all such.
std::shared_ptr<TPointValues> TDayReader::decimalsOf(const TColumn& column) const
{
    static constexpr std::int64_t scales[TPointValues::MaxExponent + 1] = {1, 10, 100, 1000, 10000};
    // Besides the two markers, one byte holds -126 to 127 and two -32766 to 32767; the bound covers all values at
    // once.
    const auto largest = [](auto decimal) { return std::int64_t(std::numeric_limits<decltype(decimal)>::max()) - 1; };
    const std::uint32_t seen = column.FractionDigitsSeen;
    const int exponent = std::bit_width(seen) - 2;
    if ((seen & 1) || exponent > TPointValues::MaxExponent || column.MaxDigits > largest(std::int16_t()))
        return nullptr;
    const int minFractionDigits = std::countr_zero(seen) - 1;
    const std::int64_t bound = column.MaxDigits * scales[exponent - minFractionDigits];
    auto decimals = std::make_shared<TPointValues>();
    decimals->Exponent = exponent;
    const auto fill = [&](auto& out) {
        using TDecimal = typename std::remove_reference_t<decltype(out)>::value_type;
        out.resize(column.PointCount());
        TDecimal* next = out.data();
        for (const TLineValue& value : column.Values) {
            if (column.Gaps > 0 && acceptedLines[value.Line].StartsGap)
                *next++ = TPointValues::Gap<TDecimal>;
            const std::int64_t digits = value.Negative ? -value.DigitsOrBits : value.DigitsOrBits;
            const auto scaled = static_cast<TDecimal>(digits * scales[exponent - value.FractionDigits]);
            *next++ = scaled == 0 && value.Negative ? TPointValues::NegativeZero<TDecimal> : scaled;
        }
    };
    if (bound <= largest(std::int8_t()))
        fill(decimals->ByteDecimals);
    else if (bound <= largest(std::int16_t()))
        fill(decimals->Decimals);
    else
        return nullptr;
    return decimals;
}

// Single-precision values, each mapped from the value as read.
template <typename TMap> std::shared_ptr<TPointValues> TDayReader::floatsOf(const TColumn& column, TMap map) const
{
    auto floats = std::make_shared<TPointValues>();
    floats->Floats.reserve(column.PointCount());
    for (const TLineValue& value : column.Values) {
        if (acceptedLines[value.Line].StartsGap)
            floats->Floats.push_back(NAN);
        floats->Floats.push_back(static_cast<float>(map(value.Number().Value())));
    }
    return floats;
}

TParsedDay TDayReader::Read(TDateTime fileDate, std::span<const std::string_view> lines, TTimestampStyle style,
                            bool powerInWatts)
{
    Q_ASSERT(!lines.empty());
    TDayReading reading(fileDate, style, powerInWatts);
    return Read(reading, lines);
}

TParsedDay TDayReader::Read(TDayReading& state, std::span<const std::string_view> lines)
{
    Q_ASSERT(!state.Ended);
    acceptedLines.clear();
    for (TColumn& column : columns)
        column.Clear();

    std::string repaired;
    std::size_t lineIndex = 0;
    bool complete = true;
    if (!lines.empty()) {
        // Only a file's first line is repaired; later pieces of a growing file begin further on.
        complete = readLine(state, state.LinesRead == 0 ? repairedFirstLine(lines, state.Style, repaired) : lines[0]);
        while (complete && ++lineIndex < lines.size())
            complete = readLine(state, lines[lineIndex]);
    }
    state.LinesRead += lineIndex;
    state.Ended = !complete;
    // The stretch after the last record up to midnight, as long as no value ended the reading.
    const bool toMidnight = complete && state.PrevSampleTime > 1000;
    const double restOfDay = std::ceil(state.PrevSampleTime) - state.PrevSampleTime;
    const auto withRestOfDay = [&](const TDayReading::TTotal& total) {
        return toMidnight ? total.Sum + restOfDay * total.UnitsPerDay * total.Last : total.Sum;
    };

    TParsedDay day;
    day.StartDate = state.FileDate;
    day.EndDate = state.FileDate + 1;
    day.VolumeSum = withRestOfDay(state.Volume);
    day.EnergySum = state.PowerInWatts ? withRestOfDay(state.Energy) * 0.001 : withRestOfDay(state.Energy);
    day.LastRecord = state.FirstTimeSet ? state.LastTime : 0;
    if (!complete)
        day.CutOff = TCutOff{.DataLine = lineIndex, .Channel = state.NotANumber};
    // Columns with a value on every accepted line share one set of keys.
    std::shared_ptr<TPointKeys> everyLineKeys;
    for (int channel = 0; channel < ColumnChannelCount; ++channel) {
        const TColumn& column = columns[channel];
        TChannelPoints& points = day.Channels[channel];
        points.State = state.States[channel];
        if (column.Values.empty())
            continue;
        std::shared_ptr<TPointKeys> keys;
        if (column.Values.size() == acceptedLines.size())
            keys = everyLineKeys ? everyLineKeys : (everyLineKeys = keysOf(column));
        else
            keys = keysOf(column);
        std::shared_ptr<TPointValues> decimals = decimalsOf(column);
        points.Points = TSeriesPoints(keys, decimals ? decimals : floatsOf(column, std::identity()));
        if (IsOutput(channel)) {
            // A bar a tenth of the value high, lifted by half a unit above the lane's base.
            const int lane = OutputNumber(channel);
            const TSeriesPoints::TValueMap bar{LaneBase(lane), 0.1, 0.5};
            day.Lanes[lane] = decimals ? points.Points.Mapped(bar)
                                       : TSeriesPoints(keys, floatsOf(column, [&bar](double value) {
                                                           return bar.Base + (value * bar.Scale + bar.Lift);
                                                       }));
        }
    }
    if (state.PowerInWatts)
        day.Channels[Power].Points.ScaleValues(0.001);
    // Worked out here, on the thread that reads the file, rather than by whoever shows the days one after the other.
    for (const TChannelPoints& channel : day.Channels)
        channel.Points.Summary();
    for (const TSeriesPoints& lane : day.Lanes)
        lane.Summary();
    return day;
}

bool TDayReader::readLine(TDayReading& state, std::string_view line)
{
    const std::size_t separator = line.find(';');
    const std::string_view text = separator == std::string_view::npos ? std::string_view() : line.substr(0, separator);
    TDateTime t;
    if (!timestamps.Read(text, state.Style, t)) {
        // The other style stays in force for the following lines of this file.
        state.Style = OtherStyle(state.Style);
        if (!timestamps.Read(text, state.Style, t))
            t = state.LastTime + OneMinute;
    }

    if (!state.FirstTimeSet) {
        state.LastTime = t;
        state.FirstTimeSet = true;
    }
    if (state.Interval == 0) {
        state.Interval = t - state.LastTime;
        state.IntervalMinutes = std::floor(state.Interval * 1440 + 0.5);
    }
    const double actualMinutes = std::floor((t - state.LastTime) * 1440 + 0.5);
    const bool startsGap = state.IntervalMinutes != actualMinutes;
    if (startsGap)
        state.Interval = 0;
    if (t < state.LastTime)
        return true;
    state.LastTime = t;
    const auto lineIndex = static_cast<std::uint32_t>(acceptedLines.size());
    acceptedLines.push_back({t, startsGap});

    // The totals weigh the interval since the previous line with the last numeric value before this line, also when
    // this line's field is empty, "Err" or missing.
    state.Volume.Counted = state.Energy.Counted = false;
    const char* rest = separator == std::string_view::npos ? line.data() : line.data() + separator + 1;
    const char* const end = line.data() + line.size();
    for (int channel = 0; rest != end && channel < ColumnChannelCount; ++channel) {
        // Most fields are plain decimals, read as the field is looked through; the others are taken whole.
        const char* fieldEnd = rest;
        TNumber number;
        bool numeric = ReadDecimalPrefix(fieldEnd, end, number) && (fieldEnd == end || *fieldEnd == ';');
        if (!numeric) {
            fieldEnd = std::find(fieldEnd, end, ';');
            const std::string_view field(rest, static_cast<std::size_t>(fieldEnd - rest));
            numeric = !field.empty() && field != "Err";
            // A number of its own: the common one above stays out of memory.
            TNumber other;
            if (numeric && !TryReadNumber(field, other)) {
                state.NotANumber = TChannel(channel);
                return false;
            }
            number = other;
        }
        const bool empty = fieldEnd == rest;
        rest = fieldEnd == end ? end : fieldEnd + 1;
        TDataState& dataState = state.States[channel];
        if (channel == Flow || channel == Power) {
            TDayReading::TTotal& total = channel == Flow ? state.Volume : state.Energy;
            total.Count(state.PrevSampleTime, t);
            if (numeric)
                total.Last = number.Value();
        }
        if (empty)
            dataState = std::min(dataState, dsEmpty);
        else if (!numeric)
            dataState = std::min(dataState, dsError);
        else {
            columns[channel].Add(number, lineIndex, startsGap);
            dataState = dsValues;
        }
    }
    for (TDayReading::TTotal* total : {&state.Volume, &state.Energy}) {
        if (!total->Counted)
            total->Count(state.PrevSampleTime, t);
    }
    state.PrevSampleTime = t;
    return true;
}
