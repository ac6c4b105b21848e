// Finding the daily files of a range by the dates in their names (yyyymmdd.csv), in one folder or in year and
// month folders.
#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringList>

struct TFileRange
{
    TDateTime FirstDate = 0;
    TDateTime LastDate = 0;
    /// The files found for the days before the last date, in date order, then the last file as given.
    QStringList Files;
};

/// Checks the two names and scans for the days in between; raises the message of the first check that fails.
TFileRange ScanFileRange(const QString& firstPath, const QString& lastPath);

/// Looks for the file of one day in the search folder, then in the month folder and the year folder beside it. A
/// file found in another folder makes that the search folder for the following days.
void ScanForDay(TDateTime day, QString& searchFolder, QStringList& files);
