// What the multi-day dialog needs of the window it loads into, so that it does not depend on the window.
#pragma once

#include "RangeLoader.h"

#include <QString>

/// The window that receives a range: an analysis window.
class TMultiDayTarget
{
public:
    virtual ~TMultiDayTarget() = default;

    /// Loads one file as a one-day analysis; raises the error the user is to see.
    virtual void LoadFile(const QString& path) = 0;
    /// Loads the range from the first file's date to the last file's (LoadRange) and shows it; the window is left
    /// empty when the range did not load.
    virtual TRangeReport LoadRange(const QString& firstPath, const QString& lastPath,
                                   const TRangeProgressFunction& progress) = 0;
};
