#include "Report.h"

#include "Conversion.h"
#include "RangeLoader.h"

#include <QDateTime>
#include <QFileInfo>

#include <array>
#include <charconv>
#include <cmath>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

namespace {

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

// JSON, written as UTF-8 straight into one buffer: a year of days makes half a megabyte of it.
class TJsonWriter
{
public:
    QByteArray Text;

    TJsonWriter& operator<<(std::string_view text)
    {
        Text.append(text.data(), qsizetype(text.size()));
        return *this;
    }
    TJsonWriter& operator<<(std::size_t number)
    {
        char buffer[24];
        Text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr - buffer);
        return *this;
    }
    TJsonWriter& String(const QString& text)
    {
        Text += '"';
        for (char c : text.toUtf8()) {
            if (c == '"' || c == '\\')
                (Text += '\\') += c;
            else if (c == '\n')
                Text += "\\n";
            else if (static_cast<unsigned char>(c) < 0x20)
                Text += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')).toLatin1();
            else
                Text += c;
        }
        Text += '"';
        return *this;
    }
    /// A value kept in single precision, as the shortest text that reads back as the same value; null for one that
    /// is not finite, which JSON cannot say.
    TJsonWriter& PointValue(double value)
    {
        if (!std::isfinite(value))
            return *this << "null";
        char buffer[32];
        Text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr - buffer);
        return *this;
    }
    TJsonWriter& Total(double value)
    {
        if (!std::isfinite(value))
            return *this << "null";
        Text += QByteArray::number(std::round(value * 1e6) / 1e6, 'g', 15);
        return *this;
    }
    TJsonWriter& Figures(const TSeriesPoints& points)
    {
        const TSeriesPoints::TSummary summary = points.Summary();
        *this << "\"points\": " << summary.Values << ", \"gaps\": " << summary.Gaps << ", \"min\": ";
        if (summary.Values == 0)
            return *this << "null, \"max\": null";
        PointValue(summary.Minimum) << ", \"max\": ";
        return PointValue(summary.Maximum);
    }
    /// The items, separated.
    template <typename TItems, typename TWrite>
    TJsonWriter& List(const TItems& items, std::string_view separator, TWrite write)
    {
        bool first = true;
        for (const auto& item : items) {
            if (!std::exchange(first, false))
                *this << separator;
            write(item);
        }
        return *this;
    }
};

std::string_view stateName(TDataState state)
{
    static constexpr std::string_view names[] = {"values", "error", "empty", "none"};
    return names[state];
}

// What a range whose files all failed has to report: no day, and the units as no header named them.
struct TReportedData
{
    std::array<QString, ChannelCount> Units = TReadingContext::DefaultUnits();
    QStringList Files;
    std::vector<const TDay*> Days;
    std::vector<TReadNotice> Notices;

    explicit TReportedData(const TLogAnalysis* analysis)
    {
        if (!analysis)
            return;
        Units = analysis->Reading.Units;
        Files = analysis->FileNames;
        Days = analysis->Days();
        Notices = analysis->ReadNotices;
    }
};

QByteArray formatJson(const TReportAnalysis& report, const TLanguage& language)
{
    const TReportedData analysis(report.Analysis.get());
    const std::vector<const TDay*>& days = analysis.Days;
    TJsonWriter json;
    // About 1400 bytes a day.
    json.Text.reserve(2048 * (days.size() + 1));
    std::array<std::string, ChannelCount> names;
    for (int channel = 0; channel < ChannelCount; ++channel)
        names[channel] = '"' + ChannelName(TChannel(channel)).toStdString() + "\": {";
    json << "{\"units\": [";
    json.List(analysis.Units, ", ", [&](const QString& unit) { json.String(unit); });
    json << "],\n \"files\": [";
    json.List(analysis.Files, ", ", [&](const QString& file) { json.String(file); });
    json << "],\n \"days\": [\n";
    json.List(days, ",\n", [&](const TDay* day) {
        json << "    {\"start\": ";
        json.String(timestampOf(day->StartDate)) << ", \"volume\": ";
        json.Total(day->VolumeSum) << ", \"energy\": ";
        json.Total(day->EnergySum) << ",\n     \"channels\": {";
        // The value columns; the daily totals are the day's own figures.
        json.List(std::views::iota(0, int(ColumnChannelCount)), ", ", [&](int channel) {
            const TChannelSlot& slot = day->Channels[channel];
            json << names[channel] << "\"state\": \"" << stateName(slot.State) << "\", ";
            json.Figures(slot.Series->Points()) << "}";
        });
        json << "},\n     \"lanes\": {";
        json.List(std::views::iota(0, OutputCount), ", ", [&](int lane) {
            json << names[R1 + lane];
            json.Figures(day->Lanes[lane].Series->Points()) << "}";
        });
        json << "}}";
    });
    json << "\n ],\n \"errors\": [";
    json.List(report.FileFailures, ", ", [&](const TFileFailure& failure) {
        json << "{\"file\": ";
        json.String(failure.Path) << ", \"message\": ";
        json.String(failure.Error.Message(language)) << "}";
    });
    json << "],\n \"warnings\": [";
    json.List(analysis.Notices, ", ", [&](const TReadNotice& notice) {
        json << "{\"file\": ";
        json.String(notice.File) << ", \"line\": " << notice.Line << ", \"field\": \"";
        json << ChannelName(notice.Channel).toStdString() << "\"}";
    });
    json << "]}\n";
    return json.Text;
}

QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(u'.', QChar(DecimalSeparator));
}

QByteArray formatTotals(const TReportAnalysis& report, bool csv, const TLanguage& language)
{
    const TReportedData analysis(report.Analysis.get());
    const QString volumeHeading = language.Text(TxtVolume) + u' ' + analysis.Units[Volume];
    const QString energyHeading = language.Text(TxtEnergy) + u' ' + analysis.Units[Energy];
    QList<QStringList> rows = {{language.Text(TxtDate), volumeHeading, energyHeading}};
    double volume = 0, energy = 0;
    for (const TDay* day : analysis.Days) {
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
    for (const TFileFailure& failure : report.FileFailures)
        text += (csv ? QStringLiteral("# ") : QString()) + failure.Path + QStringLiteral(": ") +
                failure.Error.Message(language).replace(u'\n', u' ') + u'\n';
    return text.toUtf8();
}

} // namespace

void LoadReportAnalysis(TReportAnalysis& report, const QString& firstPath, const QString& lastPath)
{
    if (lastPath.isEmpty() || lastPath == firstPath) {
        try {
            report.Analysis = std::make_unique<TLogAnalysis>(firstPath, &report.ValuesChart, &report.OutputsChart);
        } catch (const TError& error) {
            report.Failure = NamingFile(error, firstPath);
        }
        return;
    }
    TRangeLoad load = LoadRange(firstPath, lastPath, report.ValuesChart, report.OutputsChart);
    report.Analysis = std::move(load.Analysis);
    report.Failure = std::move(load.Report.Failure);
    report.FileFailures = std::move(load.Report.FileFailures);
    report.WentThroughFiles = !report.FileFailures.empty() || report.Analysis;
}

QByteArray FormatReadNotices(const TReportAnalysis& report, const TLanguage& language)
{
    QString text;
    if (report.Analysis) {
        for (const TReadNotice& notice : report.Analysis->ReadNotices)
            text += notice.Message(language) + u'\n';
    }
    return text.toUtf8();
}

QByteArray FormatReport(const TReportAnalysis& report, TReportFormat format, const TLanguage& language)
{
    return format == TReportFormat::Json ? formatJson(report, language)
                                         : formatTotals(report, format == TReportFormat::Csv, language);
}
