// Daily totals and channel figures of an analysis as a table, CSV or JSON, for people and scripts.
#pragma once

#include "Error.h"
#include "LogAnalysis.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

enum class TReportFormat
{
    Table,
    Csv,
    Json
};

struct TFileError
{
    QString File;
    QString Message;
};

/// An analysis loaded the way the windows load it, with the errors of the files that did not load.
struct TReportAnalysis
{
    TChart ValuesChart;
    TChart OutputsChart;
    std::unique_ptr<TLogAnalysis> Analysis;
    std::vector<TFileError> Errors;

    ~TReportAnalysis() { Analysis.reset(); }
};

/// One file when `lastPath` is empty or equal to `firstPath`, otherwise the range between the two. Raises the
/// message of a load that fails as a whole; a failing further file of a range is recorded and skipped.
void LoadReportAnalysis(TReportAnalysis& report, const QString& firstPath, const QString& lastPath);

/// The report as UTF-8.
QByteArray FormatReport(const TReportAnalysis& report, TReportFormat format);

/// The files read only in part, a line each in the current language, as UTF-8; what the JSON report lists under
/// "warnings", for standard error beside the other formats.
QByteArray FormatReadNotices(const TReportAnalysis& report);
