// What the multi-day dialog needs of the window it loads into, so that it does not depend on the window.
#pragma once

#include "RangeLoader.h"

#include <QString>

/// The window that receives what the dialog loads: an analysis window.
class TMultiDayTarget
{
public:
    virtual ~TMultiDayTarget() = default;

    /// Loads one file, or the range from the first file's date to the last file's (LoadLogs), and shows it; the window
    /// is left empty when nothing loaded.
    virtual TRangeReport LoadLogs(const QString& firstPath, const QString& lastPath,
                                  const TRangeProgressFunction& progress) = 0;
};
