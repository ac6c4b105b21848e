/*
 * Keeps a chart series on keys and values that other series may share, and makes a private float
 * copy through own() before any change. Readers decode stored decimals through decimalY, which
 * also applies an optional map. Summary caches counts and extremes; own() drops that cache, since
 * every change passes through it.
 */
#include "SeriesPoints.h"

#include <algorithm>
#include <cassert>

TSeriesPoints::TSeriesPoints(std::shared_ptr<TPointKeys> keys, std::shared_ptr<TPointValues> values)
    : keys(std::move(keys)), values(std::move(values))
{
    // Only one of the three holds values.
    assert(this->keys->OffsetSeconds.size() ==
           this->values->ByteDecimals.size() + this->values->Decimals.size() + this->values->Floats.size());
}

TSeriesPoints TSeriesPoints::Mapped(const TValueMap& valueMap) const
{
    assert(values->IsDecimal() && !map);
    TSeriesPoints mapped(keys, values);
    mapped.map = valueMap;
    return mapped;
}

void TSeriesPoints::own()
{
    summary.reset();
    // Already private plain floats: nothing to copy. Otherwise shared storage is copied so other
    // series keep theirs, and decimals or a map become floats, because Append and ScaleValues
    // write only Floats.
    if (keys && keys.use_count() == 1 && values.use_count() == 1 && !values->IsDecimal() && !map)
        return;
    auto ownKeys = keys ? std::make_shared<TPointKeys>(*keys) : std::make_shared<TPointKeys>();
    auto ownValues = std::make_shared<TPointValues>();
    ownValues->Floats.reserve(Count());
    // Y applies the exponent and any map, so the copy holds what the series showed, rounded to
    // float.
    for (std::size_t i = 0; i < Count(); ++i)
        ownValues->Floats.push_back(static_cast<float>(Y(i)));
    keys = std::move(ownKeys);
    values = std::move(ownValues);
    map.reset();
}

void TSeriesPoints::Append(TDateTime x, double y)
{
    own();
    if (keys->OffsetSeconds.empty())
        keys->Origin = x;
    // Offsets are seconds from the first point; an origin of 45000.0 and x = 45000.5 give 43200.
    keys->OffsetSeconds.push_back(static_cast<float>((x - keys->Origin) * secondsPerDay));
    values->Floats.push_back(static_cast<float>(y));
}

void TSeriesPoints::AppendGap(TDateTime x)
{
    Append(x, NAN);
}

void TSeriesPoints::Append(const TSeriesPoints& more)
{
    // Only the first call copies; after it own() returns at once.
    for (std::size_t i = 0; i < more.Count(); ++i)
        Append(more.X(i), more.Y(i));
}

const TSeriesPoints::TSummary& TSeriesPoints::Summary() const
{
    if (!summary)
        summary = summaryOfValues();
    return *summary;
}

TSeriesPoints::TSummary TSeriesPoints::summaryOfValues() const
{
    if (IsEmpty())
        return {};
    if (!values->ByteDecimals.empty())
        return summaryOfDecimals(values->ByteDecimals);
    if (!values->Decimals.empty())
        return summaryOfDecimals(values->Decimals);
    TSummary summary;
    for (float value : values->Floats) {
        if (std::isnan(value)) {
            ++summary.Gaps;
            continue;
        }
        ++summary.Values;
        summary.Minimum = std::min<double>(summary.Minimum, value);
        summary.Maximum = std::max<double>(summary.Maximum, value);
    }
    return summary;
}

// Y grows with the stored decimal, and distinct decimals give distinct values: the extremes are those of the
// decimals, -0 being equal to 0. A loop without branches, which the compiler runs on many values at once.
template <typename TDecimal>
TSeriesPoints::TSummary TSeriesPoints::summaryOfDecimals(const std::vector<TDecimal>& decimals) const
{
    constexpr int gap = TPointValues::Gap<TDecimal>, negativeZero = TPointValues::NegativeZero<TDecimal>;
    constexpr int highest = std::numeric_limits<TDecimal>::max();
    // For int8 (gap -128, -0 stored as -127, highest 127), stored -127, 5, -128 give comparable 0,
    // 5, -128 and forSmallest 0, 5, 127: smallest 0, largest 5, one gap. Starting largest at the
    // gap value means a gap never raises it.
    int smallest = highest, largest = gap, gaps = 0;
    const TDecimal* const decimal = decimals.data();
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        const int value = decimal[i];
        const int comparable = value == negativeZero ? 0 : value;
        const int forSmallest = value == gap ? highest : comparable;
        smallest = forSmallest < smallest ? forSmallest : smallest;
        largest = comparable > largest ? comparable : largest;
        gaps += value == gap;
    }
    TSummary summary;
    summary.Gaps = std::size_t(gaps);
    summary.Values = decimals.size() - summary.Gaps;
    if (summary.Values == 0)
        return summary;
    // Of equal values the first counts, which tells -0 from 0.
    const auto firstEqualTo = [&decimals](int extreme) {
        if (extreme != 0)
            return static_cast<TDecimal>(extreme);
        // Reached only for a 0 extreme, which came from a stored 0 or -0, so the search finds one;
        // in the example it finds -127 and Minimum is -0.
        return *std::find_if(decimals.begin(), decimals.end(),
                             [](TDecimal decimal) { return decimal == 0 || decimal == negativeZero; });
    };
    summary.Minimum = decimalY(firstEqualTo(smallest));
    summary.Maximum = decimalY(firstEqualTo(largest));
    return summary;
}

void TSeriesPoints::ScaleValues(double factor)
{
    own();
    // NaN times the factor stays NaN.
    for (float& value : values->Floats)
        value = static_cast<float>(value * factor);
}
