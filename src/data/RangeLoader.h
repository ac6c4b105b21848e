// Loading what the user chose, one log file or a range of daily files: the one place that knows the steps and their
// order.
#pragma once

#include "FileFailure.h"
#include "FileRange.h"
#include "LogAnalysis.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Where a range load stands: once its files are found, and after each file.
struct TRangeProgress
{
    const TFileRange& Range;
    /// How many files of the range went through so far.
    qsizetype FilesDone;
    /// The failure of the file just done, when it failed.
    const TFileFailure* Failure;
    /// The day the file just done added; none when it failed, and before the first file. A reader that needs no
    /// points may let them go here (TDay::ReleasePoints).
    TDay* Filed;
};

/// Told of the progress; false stops the load before the next file.
using TRangeProgressFunction = std::function<bool(const TRangeProgress& progress)>;

enum class TRangeReading
{
    /// The files are read on all cores while their days are filed in order.
    AllCores,
    /// Each file is read when its turn comes.
    OneByOne
};

/// What a load came to, apart from the analysis.
struct TRangeReport
{
    /// For one file, that file alone; its dates are those of its day once it loaded.
    TFileRange Range;
    /// Why the load as a whole did not go through, naming the file where there is one: the one file's error; for a
    /// range the two names, an end file that is missing, a first file that is no log file, or no file with measured
    /// values. None when it loaded, or when it was stopped.
    std::optional<TError> Failure;
    /// The file that Failure is about: the one file, or of a range an end file that is missing or the first file that
    /// refused it; empty when the failure is about no single file.
    QString FailedFile;
    /// Each file that failed alone, in the order of the range; the range went on without it.
    std::vector<TFileFailure> FileFailures;
    bool Stopped = false;
};

struct TRangeLoad
{
    /// The day, or the days of the range; none unless the load went through.
    std::unique_ptr<TLogAnalysis> Analysis;
    TRangeReport Report;
};

/// Whether the user chose one file rather than a range: the last file is none, or the same as the first.
inline bool ChoosesOneFile(const QString& firstPath, const QString& lastPath)
{
    return lastPath.isEmpty() || lastPath == firstPath;
}

/// Loads what the user chose. One file (ChoosesOneFile): its day; `progress` is
/// told once it is filed. Else the daily files from the first file's date to the last file's (ScanFileRange): the
/// first file begins the range and every file then adds its day in date order; `progress` is asked once the files are
/// found and after each file.
TRangeLoad LoadLogs(const QString& firstPath, const QString& lastPath, const TRangeProgressFunction& progress = {},
                    TRangeReading reading = TRangeReading::AllCores);
