#include "Report.h"

#include "Conversion.h"
#include "FileRange.h"

#include <QDateTime>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct TPointFigures
{
    int Points = 0;
    int Gaps = 0;
    double Minimum = std::numeric_limits<double>::infinity();
    double Maximum = -std::numeric_limits<double>::infinity();
};

TPointFigures figuresOf(const TSeriesPoints& points)
{
    TPointFigures figures;
    for (std::size_t i = 0; i < points.Count(); ++i) {
        if (points.IsGap(i)) {
            ++figures.Gaps;
            continue;
        }
        ++figures.Points;
        figures.Minimum = std::min(figures.Minimum, points.Y(i));
        figures.Maximum = std::max(figures.Maximum, points.Y(i));
    }
    return figures;
}

QString dateOf(TDateTime value)
{
    const TDate date = DecodeDate(value);
    return QStringLiteral("%1-%2-%3")
        .arg(date.Year, 4, 10, QLatin1Char('0'))
        .arg(date.Month, 2, 10, QLatin1Char('0'))
        .arg(date.Day, 2, 10, QLatin1Char('0'));
}

QString timestampOf(TDateTime value)
{
    const auto seconds = static_cast<long long>(std::llround((value - std::floor(value)) * 86400));
    return dateOf(value) + QStringLiteral("T%1:%2:%3")
                               .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Point values are kept in single precision: print the shortest text that reads back as the same value.
QString jsonPointValue(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString jsonTotal(double value)
{
    return QString::number(std::round(value * 1e6) / 1e6, 'g', 15);
}

QString jsonString(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString jsonFigures(const TPointFigures& figures)
{
    const bool any = figures.Points > 0;
    return QStringLiteral("\"points\": %1, \"gaps\": %2, \"min\": %3, \"max\": %4")
        .arg(figures.Points)
        .arg(figures.Gaps)
        .arg(any ? jsonPointValue(figures.Minimum) : QStringLiteral("null"),
             any ? jsonPointValue(figures.Maximum) : QStringLiteral("null"));
}

QString stateName(TDataState state)
{
    static const QString names[] = {QStringLiteral("values"), QStringLiteral("error"), QStringLiteral("empty"),
                                    QStringLiteral("none")};
    return names[state];
}

QString formatJson(const TReportAnalysis& report)
{
    const TLogAnalysis& analysis = *report.Analysis;
    QStringList units, files, days, errors;
    for (int channel = 0; channel < ChannelCount; ++channel)
        units << jsonString(analysis.GetUnit(channel));
    for (const QString& file : analysis.FileNames)
        files << jsonString(file);
    for (const TDay* day : DaysOf(analysis)) {
        QStringList channels, lanes;
        // The value columns; the daily totals are the day's own figures.
        for (int channel = 0; channel < ColumnChannelCount; ++channel) {
            const TChannelSlot& slot = day->Channels[channel];
            channels << QStringLiteral("%1: {\"state\": %2, %3}")
                            .arg(jsonString(ChannelName(TChannel(channel))), jsonString(stateName(slot.State)),
                                 jsonFigures(figuresOf(slot.Series->Points())));
        }
        for (int lane = 0; lane < OutputCount; ++lane) {
            lanes << QStringLiteral("%1: {%2}")
                         .arg(jsonString(ChannelName(TChannel(R1 + lane))),
                              jsonFigures(figuresOf(day->Lanes[lane].Series->Points())));
        }
        days << QStringLiteral("    {\"start\": %1, \"volume\": %2, \"energy\": %3,\n     \"channels\": {%4},\n"
                               "     \"lanes\": {%5}}")
                    .arg(jsonString(timestampOf(day->StartDate)), jsonTotal(day->VolumeSum), jsonTotal(day->EnergySum),
                         channels.join(QStringLiteral(", ")), lanes.join(QStringLiteral(", ")));
    }
    for (const TFileError& error : report.Errors)
        errors
            << QStringLiteral("{\"file\": %1, \"message\": %2}").arg(jsonString(error.File), jsonString(error.Message));
    return QStringLiteral("{\"units\": [%1],\n \"files\": [%2],\n \"days\": [\n%3\n ],\n \"errors\": [%4]}\n")
        .arg(units.join(QStringLiteral(", ")), files.join(QStringLiteral(", ")), days.join(QStringLiteral(",\n")),
             errors.join(QStringLiteral(", ")));
}

QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', DecimalSeparator());
}

QString formatTotals(const TReportAnalysis& report, bool csv)
{
    const TLogAnalysis& analysis = *report.Analysis;
    const QString volumeHeading = GetText(TxtVolume) + u' ' + analysis.GetUnit(Volume);
    const QString energyHeading = GetText(TxtEnergy) + u' ' + analysis.GetUnit(Energy);
    QList<QStringList> rows = {{GetText(TxtDate), volumeHeading, energyHeading}};
    double volume = 0, energy = 0;
    for (const TDay* day : DaysOf(analysis)) {
        rows.append({dateOf(day->StartDate), decimal(day->VolumeSum, 1), decimal(day->EnergySum, 2)});
        volume += day->VolumeSum;
        energy += day->EnergySum;
    }
    rows.append({QStringLiteral("Σ"), decimal(volume, 1), decimal(energy, 2)});

    QString text;
    if (csv) {
        for (const QStringList& row : rows)
            text += row.join(u';') + u'\n';
    } else {
        std::vector<qsizetype> widths(3, 0);
        for (const QStringList& row : rows) {
            for (int column = 0; column < 3; ++column)
                widths[column] = std::max(widths[column], row[column].size());
        }
        for (const QStringList& row : rows) {
            text += row[0].leftJustified(widths[0]);
            for (int column = 1; column < 3; ++column)
                text += QStringLiteral("  ") + row[column].rightJustified(widths[column]);
            text += u'\n';
        }
    }
    for (const TFileError& error : report.Errors)
        text += (csv ? QStringLiteral("# ") : QString()) + error.File + QStringLiteral(": ") +
                QString(error.Message).replace(u'\n', u' ') + u'\n';
    return text;
}

} // namespace

void LoadReportAnalysis(TReportAnalysis& report, const QString& firstPath, const QString& lastPath)
{
    TChart* values = &report.ValuesChart;
    TChart* outputs = &report.OutputsChart;
    if (lastPath.isEmpty() || lastPath == firstPath) {
        report.Analysis = std::make_unique<TLogAnalysis>(firstPath, values, outputs);
        return;
    }
    for (const QString& path : {firstPath, lastPath}) {
        if (!QFileInfo(path).isFile())
            throw TError(GetText(TxtMsgOpenFileError) + QStringLiteral("\n\n") + path);
    }
    // Names are read year-first, and the range loads in that style until a header sets its own.
    const TTimestampStyleScope style(tsYearFirst);
    const TFileRange range = ScanFileRange(firstPath, lastPath);
    QString currentFile = range.Files.front();
    SetApplicationErrorHandler([&](const TError& error) { report.Errors.push_back({currentFile, error.Message()}); });
    try {
        report.Analysis = std::make_unique<TLogAnalysis>(range.FirstDate, range.LastDate, unsigned(range.Files.size()),
                                                         currentFile, values, outputs);
    } catch (...) {
        SetApplicationErrorHandler({});
        throw;
    }
    SetApplicationErrorHandler({});
    for (qsizetype i = 1; i < range.Files.size(); ++i) {
        try {
            report.Analysis->AddFile(range.Files[i]);
        } catch (const TError& error) {
            report.Errors.push_back({range.Files[i], error.Message()});
        }
    }
    report.Analysis->BuildSums();
}

std::vector<const TDay*> DaysOf(const TLogAnalysis& analysis)
{
    std::vector<const TDay*> days;
    if (analysis.SingleDay)
        days.push_back(analysis.SingleDay.get());
    for (const auto& month : analysis.Months) {
        for (const TDay* day = month->FirstDay; day; day = day->Next)
            days.push_back(day);
    }
    return days;
}

QString FormatReport(const TReportAnalysis& report, TReportFormat format)
{
    return format == TReportFormat::Json ? formatJson(report) : formatTotals(report, format == TReportFormat::Csv);
}
