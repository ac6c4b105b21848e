#include "SeriesPoints.h"

void TSeriesPoints::ScaleValues(double factor)
{
    for (Entry& entry : entries)
        entry.value = static_cast<float>(entry.value * factor);
}
