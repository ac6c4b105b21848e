// Daily totals and channel figures of an analysis as a table, CSV or JSON, for people and scripts.
#pragma once

#include "Error.h"
#include "FileFailure.h"
#include "LogAnalysis.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

enum class TReportFormat
{
    Table,
    Csv,
    Json
};

/// What a row of the report stands for.
enum class TReportGrouping
{
    Day,
    Month,
    Year
};

struct TReportOptions
{
    TReportFormat Format = TReportFormat::Table;
    TReportGrouping By = TReportGrouping::Day;
    /// Each row's channels with their time-weighted mean, the times of their extremes, and the outputs' time on and
    /// starts.
    bool Statistics = false;
};

/// What the report gives of a day's points: the summary of each value column, then of each lane.
using TPointSummaries = std::array<TSeriesPoints::TSummary, ColumnChannelCount + OutputCount>;

/// A day or a range loaded the way the windows load them, with what failed.
struct TReportAnalysis
{
    /// None when the load failed as a whole.
    std::unique_ptr<TLogAnalysis> Analysis;
    /// Why the load failed as a whole, naming the file: one file that does not load, the names of a range, a
    /// range's first file that is no log file, a range without measured values.
    std::optional<TError> Failure;
    /// The files of a range that failed alone; they are left out.
    std::vector<TFileFailure> FileFailures;
    /// The load went through the files of a range, so that there is a report to give even when it failed.
    bool WentThroughFiles = false;
    /// Those of each loaded day, in date order.
    std::vector<TPointSummaries> PointSummaries;
    /// The days keep their points, which the statistics need; without them a range costs little more memory than
    /// its totals.
    bool PointsKept = true;

    ~TReportAnalysis() { Analysis.reset(); }
};

/// One file when `lastPath` is empty or equal to `firstPath`, otherwise the range between the two, for a report with
/// these options.
void LoadReportAnalysis(TReportAnalysis& report, const QString& firstPath, const QString& lastPath,
                        const TReportOptions& options);

/// The report as UTF-8, in the language.
QByteArray FormatReport(const TReportAnalysis& report, const TReportOptions& options, const TLanguage& language);

/// The files read only in part, a line each, as UTF-8; what the JSON report lists under "warnings", for standard
/// error beside the other formats.
QByteArray FormatReadNotices(const TReportAnalysis& report, const TLanguage& language);
