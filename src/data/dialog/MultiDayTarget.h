// What the multi-day dialog needs of the window it loads into, so that it does not depend on the window.
#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringList>

/// The window that receives a range: an analysis window. Each operation raises the error the user is to see.
class TMultiDayTarget
{
public:
    virtual ~TMultiDayTarget() = default;

    /// Loads one file as a one-day analysis.
    virtual void LoadFile(const QString& path) = 0;
    /// Starts a range analysis of `fileCount` files with its first file.
    virtual void BeginMultiDay(unsigned fileCount, const QString& firstPath, TDateTime startDate,
                               TDateTime endDate) = 0;
    /// The files AddMultiDayFile will be given next, in that order, so that they can be read ahead.
    virtual void ReadAheadMultiDayFiles(const QStringList& paths) = 0;
    /// Adds the next file of the range.
    virtual void AddMultiDayFile(const QString& path) = 0;
    /// Drops the range begun and leaves the window empty.
    virtual void AbortMultiDay() = 0;
    /// Shows the range once all its files went through.
    virtual void FinishMultiDay() = 0;
};
