// The points of one chart series: date-time keys with values, and gap markers that break a line.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

/// Day count since 1899-12-30 00:00 with the time of day as the fraction; naive local wall-clock time.
using TDateTime = double;

/// Points in insertion order, never sorted. A gap marker carries the key of the point that follows it and
/// no value. Kept compact (eight bytes a point) because a year of one-minute logs holds millions of them.
class TSeriesPoints
{
public:
    void Append(TDateTime x, double y)
    {
        entries.push_back({offsetOf(x), static_cast<float>(y)});
        rangeKnown = false;
    }
    void AppendGap(TDateTime x) { entries.push_back({offsetOf(x), NAN}); }

    std::size_t Count() const { return entries.size(); }
    bool IsEmpty() const { return entries.empty(); }

    TDateTime X(std::size_t i) const { return origin + entries[i].offsetSeconds / secondsPerDay; }
    /// The value, or NaN for a gap marker.
    double Y(std::size_t i) const { return entries[i].value; }
    bool IsGap(std::size_t i) const { return std::isnan(entries[i].value); }

    /// Multiplies every value; gap markers stay gaps.
    void ScaleValues(double factor);
    /// The smallest and largest value; false without any. Kept once computed, as charts ask for it often.
    bool ValueRange(double& minimum, double& maximum) const;
    /// Gives back the spare capacity once a series is complete.
    void Shrink() { entries.shrink_to_fit(); }

private:
    static constexpr double secondsPerDay = 86400.0;

    struct Entry
    {
        float offsetSeconds;
        float value;
    };

    float offsetOf(TDateTime x)
    {
        if (entries.empty())
            origin = x;
        return static_cast<float>((x - origin) * secondsPerDay);
    }

    TDateTime origin = 0;
    std::vector<Entry> entries;
    mutable bool rangeKnown = false;
    mutable float rangeMinimum = 0;
    mutable float rangeMaximum = 0;
};
