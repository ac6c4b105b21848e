// The points of one chart series: date-time keys with values, and gap markers that break a line.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

/// Day count since 1899-12-30 00:00 with the time of day as the fraction; naive local wall-clock time.
using TDateTime = double;

/// The keys of a run of points: offsets in seconds from the first key, in single precision. The series of one day
/// share them where their points fall on the same records.
struct TPointKeys
{
    TDateTime Origin = 0;
    std::vector<float> OffsetSeconds;
};

/// The values of a run of points. Short decimals, the way loggers write them, take one or two bytes each: such a
/// value is the stored number / 10^Exponent, which is exactly the double a decimal text of those digits reads as.
struct TPointValues
{
    /// The two lowest numbers of a decimal type mark a gap and -0.
    template <typename TDecimal> static constexpr TDecimal Gap = std::numeric_limits<TDecimal>::min();
    template <typename TDecimal> static constexpr TDecimal NegativeZero = Gap<TDecimal> + 1;
    static constexpr int MaxExponent = 4;

    /// One of the three holds the values: the first that fits them.
    std::vector<std::int8_t> ByteDecimals;
    std::vector<std::int16_t> Decimals;
    /// NaN marks a gap.
    std::vector<float> Floats;
    int Exponent = 0;

    bool IsDecimal() const { return !ByteDecimals.empty() || !Decimals.empty(); }
};

/// Points in insertion order, never sorted. A gap marker carries the key of the point that follows it and no value.
/// Values are kept in single precision. Compact, because a year of one-minute logs holds millions of points.
class TSeriesPoints
{
public:
    /// What a series shows of another's values: Base + (value × Scale + Lift), as an output's lane shows the output.
    /// Scale is positive: the order of the values stays.
    struct TValueMap
    {
        double Base;
        double Scale;
        double Lift;
    };

    TSeriesPoints() = default;
    /// Points on keys and values that other series may share; as many keys as values. Shared storage is copied
    /// before it changes.
    TSeriesPoints(std::shared_ptr<TPointKeys> keys, std::shared_ptr<TPointValues> values);
    /// The same points, each value mapped. The values must be decimals, so that the map starts from their exact value.
    TSeriesPoints Mapped(const TValueMap& map) const;

    void Append(TDateTime x, double y);
    void AppendGap(TDateTime x);
    /// Appends the points of another series, gap markers included.
    void Append(const TSeriesPoints& more);

    std::size_t Count() const { return keys ? keys->OffsetSeconds.size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    TDateTime X(std::size_t i) const { return keys->Origin + keys->OffsetSeconds[i] / secondsPerDay; }
    /// The value, or NaN for a gap marker.
    double Y(std::size_t i) const
    {
        if (!values->ByteDecimals.empty())
            return decimalY(values->ByteDecimals[i]);
        if (!values->Decimals.empty())
            return decimalY(values->Decimals[i]);
        return values->Floats[i];
    }
    bool IsGap(std::size_t i) const
    {
        if (!values->ByteDecimals.empty())
            return values->ByteDecimals[i] == TPointValues::Gap<std::int8_t>;
        if (!values->Decimals.empty())
            return values->Decimals[i] == TPointValues::Gap<std::int16_t>;
        return std::isnan(values->Floats[i]);
    }

    /// Calls visit(x, y) for each point in order, gap markers left out: X and Y without asking the storage each time.
    template <typename TVisit> void ForEachValue(TVisit&& visit) const
    {
        if (IsEmpty())
            return;
        const TDateTime origin = keys->Origin;
        const float* const offsets = keys->OffsetSeconds.data();
        const auto visitDecimals = [&](const auto& decimals) {
            using TDecimal = std::decay_t<decltype(decimals[0])>;
            for (std::size_t i = 0; i < decimals.size(); ++i) {
                if (decimals[i] != TPointValues::Gap<TDecimal>)
                    visit(origin + offsets[i] / secondsPerDay, decimalY(decimals[i]));
            }
        };
        if (!values->ByteDecimals.empty())
            return visitDecimals(values->ByteDecimals);
        if (!values->Decimals.empty())
            return visitDecimals(values->Decimals);
        for (std::size_t i = 0; i < values->Floats.size(); ++i) {
            if (!std::isnan(values->Floats[i]))
                visit(origin + offsets[i] / secondsPerDay, double(values->Floats[i]));
        }
    }

    struct TSummary
    {
        std::size_t Values = 0;
        std::size_t Gaps = 0;
        /// The smallest and the largest value, the first of equal ones; infinite without values.
        double Minimum = std::numeric_limits<double>::infinity();
        double Maximum = -std::numeric_limits<double>::infinity();
    };
    /// What Y gives over all points, in one pass over the stored values; kept once worked out, as charts ask for it
    /// often.
    const TSummary& Summary() const;

    /// Multiplies every value; gap markers stay gaps.
    void ScaleValues(double factor);

private:
    static constexpr double secondsPerDay = 86400.0;
    static constexpr double powersOfTen[TPointValues::MaxExponent + 1] = {1e0, 1e1, 1e2, 1e3, 1e4};

    /// Makes the points this series' own, as plain single-precision values, before they change.
    void own();
    TSummary summaryOfValues() const;
    template <typename TDecimal> TSummary summaryOfDecimals(const std::vector<TDecimal>& decimals) const;
    /// The value of a stored decimal, NaN for a gap marker.
    template <typename TDecimal> double decimalY(TDecimal decimal) const
    {
        if (decimal == TPointValues::Gap<TDecimal>)
            return NAN;
        const double exact =
            decimal == TPointValues::NegativeZero<TDecimal> ? -0.0 : decimal / powersOfTen[values->Exponent];
        return static_cast<float>(map ? map->Base + (exact * map->Scale + map->Lift) : exact);
    }

    std::shared_ptr<TPointKeys> keys;
    std::shared_ptr<TPointValues> values;
    std::optional<TValueMap> map;
    mutable std::optional<TSummary> summary;
};
