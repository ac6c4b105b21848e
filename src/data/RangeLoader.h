// Loading a range of daily files: the one place that knows the steps and their order.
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

/// What a range load came to, apart from the analysis.
struct TRangeReport
{
    TFileRange Range;
    /// Why the range as a whole did not load: the two names, an end file that is missing, a first file that is no
    /// log file, or no file with measured values. None when it loaded, or when it was stopped.
    std::optional<TError> Failure;
    /// Each file that failed alone, in the order of the range; the range went on without it.
    std::vector<TFileFailure> FileFailures;
    bool Stopped = false;
};

struct TRangeLoad
{
    /// The days of the range, its month totals built; none unless the range loaded.
    std::unique_ptr<TLogAnalysis> Analysis;
    TRangeReport Report;
};

/// Loads the daily files from the first file's date to the last file's (ScanFileRange) into an analysis whose series
/// belong to the two charts: the first file begins the range, every file then adds its day in date order, and the
/// month totals are built at the end. `progress` is asked once the files are found and after each file.
TRangeLoad LoadRange(const QString& firstPath, const QString& lastPath, TChart& valuesChart, TChart& outputsChart,
                     const TRangeProgressFunction& progress = {}, TRangeReading reading = TRangeReading::AllCores);
