#include "SeriesPoints.h"

#include <algorithm>
#include <limits>

void TSeriesPoints::ScaleValues(double factor)
{
    for (Entry& entry : entries)
        entry.value = static_cast<float>(entry.value * factor);
    rangeKnown = false;
}

bool TSeriesPoints::ValueRange(double& minimum, double& maximum) const
{
    if (!rangeKnown) {
        rangeMinimum = std::numeric_limits<float>::infinity();
        rangeMaximum = -rangeMinimum;
        for (const Entry& entry : entries) {
            if (std::isnan(entry.value))
                continue;
            rangeMinimum = std::min(rangeMinimum, entry.value);
            rangeMaximum = std::max(rangeMaximum, entry.value);
        }
        rangeKnown = true;
    }
    if (rangeMinimum > rangeMaximum)
        return false;
    minimum = rangeMinimum;
    maximum = rangeMaximum;
    return true;
}
