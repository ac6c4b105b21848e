/*
 * Points hold shared keys and values: an origin with float second offsets, and values either as
 * floats or as int16 decimals, optionally read through a value map. Mapped shares both stores. own
 * copies them into private floats before any write, so other holders are untouched. Summary counts
 * values and gaps and finds the extremes.
 */
#include "SeriesPoints.h"

#include <algorithm>
#include <cassert>

TSeriesPoints::TSeriesPoints(std::shared_ptr<TPointKeys> keys, std::shared_ptr<TPointValues> values)
    : keys(std::move(keys)), values(std::move(values))
{
    // There must be one value for each key.
    assert(this->keys->OffsetSeconds.size() ==
           (this->values->IsDecimal() ? this->values->Decimals.size() : this->values->Floats.size()));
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
    // Copying is skipped only when this is the sole holder of both stores, the values are floats
    // and no map applies; otherwise Y converts decimal or mapped values into new floats.
    if (keys && keys.use_count() == 1 && values.use_count() == 1 && !values->IsDecimal() && !map)
        return;
    auto ownKeys = keys ? std::make_shared<TPointKeys>(*keys) : std::make_shared<TPointKeys>();
    auto ownValues = std::make_shared<TPointValues>();
    ownValues->Floats.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i)
        ownValues->Floats.push_back(static_cast<float>(Y(i)));
    keys = std::move(ownKeys);
    values = std::move(ownValues);
    map.reset();
}

void TSeriesPoints::Append(TDateTime x, double y)
{
    own();
    // The first point sets the origin; a point half a day later is stored as 43200 seconds.
    if (keys->OffsetSeconds.empty())
        keys->Origin = x;
    keys->OffsetSeconds.push_back(static_cast<float>((x - keys->Origin) * secondsPerDay));
    values->Floats.push_back(static_cast<float>(y));
}

void TSeriesPoints::AppendGap(TDateTime x)
{
    // A gap is stored as NaN, which Summary counts as a gap.
    Append(x, NAN);
}

TSeriesPoints::TSummary TSeriesPoints::Summary() const
{
    TSummary summary;
    if (IsEmpty())
        return summary;
    if (!values->IsDecimal()) {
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
    // decimals, -0 being equal to 0 and the first of equal ones counting.
    const auto comparable = [](std::int16_t decimal) { return decimal == TPointValues::NegativeZero ? 0 : decimal; };
    std::int16_t smallest = 0, largest = 0;
    for (std::int16_t decimal : values->Decimals) {
        if (decimal == TPointValues::Gap) {
            ++summary.Gaps;
            continue;
        }
        // The first value sets both extremes, and later ones replace them only when strictly
        // smaller or larger.
        if (summary.Values++ == 0 || comparable(decimal) < comparable(smallest))
            smallest = decimal;
        if (summary.Values == 1 || comparable(decimal) > comparable(largest))
            largest = decimal;
    }
    if (summary.Values > 0) {
        summary.Minimum = decimalY(smallest);
        summary.Maximum = decimalY(largest);
    }
    return summary;
}

void TSeriesPoints::ScaleValues(double factor)
{
    // Owning first keeps the scaling off shared stores and turns decimal values into floats.
    own();
    for (float& value : values->Floats)
        value = static_cast<float>(value * factor);
}
