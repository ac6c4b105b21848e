// Finding the daily files of a range by the dates in their names (yyyymmdd.csv), in one folder or in year and
// month folders.
#pragma once

#include "DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TFileRange
{
    TDateTime FirstDate = 0;
    TDateTime LastDate = 0;
    /// The first file as given, the files found for the days in between in date order, then the last file as
    /// given. Only the last file when both dates are the same.
    QStringList Files;
};

/// Checks the two names and scans for the days in between; raises the message of the first check that fails.
///
/// A day's file is looked for in the search folder, which starts as the first file's folder; then in the folder
/// beside it whose name has the day's month in place of its last two characters, and then in that folder inside the
/// folder beside the parent whose name has the day's year in place of its last four characters ("log2008/Monat 12"
/// leads to "log2009/Monat 01"). A file found elsewhere makes its folder the search folder for the following days.
/// The extension ".csv" is matched in any case; a day without a file is skipped.
TFileRange ScanFileRange(const QString& firstPath, const QString& lastPath);

/// The folders where the file of `day` is looked for, in this order, when the day before was found in
/// `searchFolder`, as ScanFileRange looks: a file or folder that appears there may be the day's.
QStringList DayFileFolders(TDateTime day, const QString& searchFolder);

/// The file of `day` as ScanFileRange finds it after a day in `searchFolder`; empty when there is none.
QString FindDayFile(TDateTime day, const QString& searchFolder);

/// The date that a day file's name (yyyymmdd.csv, the extension in any case) gives; none for another name.
std::optional<TDateTime> DayFileNameDate(const QString& path);

/// The log file with the latest date in its name (yyyymmdd.csv) in the folder, or in its year and month folders;
/// raises TxtMsgNoLogInFolder, naming the folder, when there is none.
QString NewestLogFile(const QString& folder);
