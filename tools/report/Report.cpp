/*
 * Builds reports of the days loaded from one log file or a range, as JSON or as a table of totals
 * in CSV or aligned text. LoadReportAnalysis has to run first. It sums up the points of each filed
 * day and drops them unless statistics are wanted. FormatReport then reads that TReportAnalysis.
 * For JSON it writes per-day figures from the stored summaries, or per-month or per-year groups.
 * Otherwise it builds a table with one row per group and a Σ row. Both formats end with the file
 * failures, and JSON also lists the reading notices.
 */
#include "Report.h"

#include "Conversion.h"
#include "RangeLoader.h"
#include "Statistics.h"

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

// Pads to four, two and two digits, so year 2024, month 3, day 5 gives 2024-03-05.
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
    // The fraction of the day is rounded to whole seconds. For example, a fraction of 0.5 gives
    // 43200 seconds, which prints as 12:00:00.
    const auto seconds = static_cast<long long>(std::llround((value - std::floor(value)) * 86400));
    return dateOf(value) + QStringLiteral("T%1:%2:%3")
                               .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The time of day to the minute, with the date unless the row is a single day.
QString momentOf(TDateTime value, bool withDate)
{
    // Whole seconds are rounded first and then divided down to the minute, so 12:00:59 shows as
    // 12:00.
    const auto minutes = static_cast<long long>(std::llround((value - std::floor(value)) * 86400)) / 60;
    const QString time =
        QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return withDate ? dateOf(value) + u'T' + time : time;
}

// A row of the report: a day, a month or a year of the loaded days, which are in date order.
struct TGroup
{
    // From and To bound the group: a day runs from its midnight to the next one, a month from its
    // first day for DaysInMonth days, a year from 1 January to the next 1 January. FiguresOf takes
    // these bounds.
    TGroup(QString name, TDateTime from, TDateTime to) : Name(std::move(name)), From(from), To(to) {}

    QString Name;
    TDateTime From;
    TDateTime To;
    std::vector<const TDay*> Days;
    double Volume = 0;
    double Energy = 0;
};

// A day joins the last group when their names match, so days must come in date order, or a month
// could appear as two rows. The names are yyyy-mm-dd, yyyy-mm (the first 7 characters) and yyyy
// (the first 4).
std::vector<TGroup> groupsOf(const std::vector<const TDay*>& days, TReportGrouping by)
{
    std::vector<TGroup> groups;
    for (const TDay* day : days) {
        const TDate date = DecodeDate(day->StartDate);
        const TDateTime month = EncodeDate(date.Year, date.Month, 1);
        const TDateTime midnight = std::floor(day->StartDate);
        TGroup group =
            by == TReportGrouping::Day ? TGroup(dateOf(midnight), midnight, midnight + 1)
            : by == TReportGrouping::Month
                ? TGroup(dateOf(month).left(7), month, month + DaysInMonth(date.Year, date.Month))
                : TGroup(dateOf(month).left(4), EncodeDate(date.Year, 1, 1), EncodeDate(date.Year + 1, 1, 1));
        if (groups.empty() || groups.back().Name != group.Name)
            groups.push_back(std::move(group));
        groups.back().Days.push_back(day);
        groups.back().Volume += day->VolumeSum;
        groups.back().Energy += day->EnergySum;
    }
    return groups;
}

// The value columns some day has values of: the channels the statistics are given for in a table.
std::vector<TChannel> channelsWithValues(const std::vector<const TDay*>& days)
{
    // Only the value columns are checked, and a channel counts when at least one day has it in the
    // dsValues state.
    std::vector<TChannel> channels;
    for (int channel = 0; channel < ColumnChannelCount; ++channel) {
        if (std::any_of(days.begin(), days.end(),
                        [channel](const TDay* day) { return day->Channels[channel].State == dsValues; }))
            channels.push_back(TChannel(channel));
    }
    return channels;
}

// The result holds ColumnChannelCount column summaries followed by OutputCount lane summaries.
// formatJson reads the lanes at ColumnChannelCount plus the lane number.
TPointSummaries pointSummariesOf(const TDay& day)
{
    TPointSummaries summaries;
    for (int channel = 0; channel < ColumnChannelCount; ++channel)
        summaries[channel] = day.Channels[channel].Points.Summary();
    for (int lane = 0; lane < OutputCount; ++lane)
        summaries[ColumnChannelCount + lane] = day.Lanes[lane].Summary();
    return summaries;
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
    // 24 characters hold any 64-bit unsigned number, which needs at most 20 digits.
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
        // The value is rounded to six decimals and written with at most 15 significant digits, so
        // 1.23456789 gives 1.234568.
        Text += QByteArray::number(std::round(value * 1e6) / 1e6, 'g', 15);
        return *this;
    }
    // Writes the counts of points and gaps. With no points, the minimum and maximum are written as
    // null.
    TJsonWriter& Figures(const TSeriesPoints::TSummary& summary)
    {
        *this << "\"points\": " << summary.Values << ", \"gaps\": " << summary.Gaps << ", \"min\": ";
        if (summary.Values == 0)
            return *this << "null, \"max\": null";
        PointValue(summary.Minimum) << ", \"max\": ";
        return PointValue(summary.Maximum);
    }
    /// The channel's statistics: the fields of its object, or with `afterFigures` further fields after those of
    /// Figures, which has the extremes already.
    TJsonWriter& Statistics(const TChannelFigures& figures, TChannel channel, bool withDate, bool afterFigures)
    {
        // After Figures the object is already open and holds min and max, so only a separator
        // comes before the mean.
        if (afterFigures) {
            *this << ", ";
        } else {
            *this << "\"min\": ";
            figures.HasValues ? PointValue(figures.Minimum) : *this << "null";
            *this << ", \"max\": ";
            figures.HasValues ? PointValue(figures.Maximum) : *this << "null";
            *this << ", ";
        }
        *this << "\"mean\": ";
        if (!figures.HasValues)
            *this << "null, \"min_at\": null, \"max_at\": null";
        else {
            Total(figures.Mean) << ", \"min_at\": ";
            String(momentOf(figures.MinimumAt, withDate)) << ", \"max_at\": ";
            String(momentOf(figures.MaximumAt, withDate));
        }
        // OnTime is a fraction of a day, multiplied by 24 to give hours.
        if (IsOutput(channel)) {
            *this << ", \"on_hours\": ";
            Total(figures.OnTime * 24) << ", \"starts\": " << std::size_t(figures.Starts);
        }
        return *this;
    }
    /// The items, separated.
    template <typename TItems, typename TWrite>
    TJsonWriter& List(const TItems& items, std::string_view separator, TWrite write)
    {
        // The separator goes only between items, never before the first or after the last.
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
    // Indexed by TDataState, so this order has to match the enumeration's order.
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

    // With no analysis, the report keeps the default units and empty files, days and notices.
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

QByteArray formatJson(const TReportAnalysis& report, const TReportOptions& options, const TLanguage& language)
{
    const TReportedData analysis(report.Analysis.get());
    const std::vector<const TDay*>& days = analysis.Days;
    TJsonWriter json;
    // About 1400 bytes a day.
    json.Text.reserve(2048 * (days.size() + 1));
    // Each entry opens a channel's key and object, such as "T1": {, and is built once for all
    // days.
    std::array<std::string, ChannelCount> names;
    for (int channel = 0; channel < ChannelCount; ++channel)
        names[channel] = '"' + ChannelName(TChannel(channel)).toStdString() + "\": {";
    json << "{\"units\": [";
    json.List(analysis.Units, ", ", [&](const QString& unit) { json.String(unit); });
    json << "],\n \"files\": [";
    json.List(analysis.Files, ", ", [&](const QString& file) { json.String(file); });
    if (options.By == TReportGrouping::Day) {
        json << "],\n \"days\": [\n";
        // PointSummaries has one entry per filed day, in filing order, and is paired with `days`
        // by position.
        std::size_t index = 0;
        json.List(days, ",\n", [&](const TDay* day) {
            const auto& summaries = report.PointSummaries[index++];
            json << "    {\"start\": ";
            json.String(timestampOf(day->StartDate)) << ", \"volume\": ";
            json.Total(day->VolumeSum) << ", \"energy\": ";
            json.Total(day->EnergySum) << ",\n     \"channels\": {";
            // The value columns; the daily totals are the day's own figures.
            json.List(std::views::iota(0, int(ColumnChannelCount)), ", ", [&](int channel) {
                const TChannelPoints& slot = day->Channels[channel];
                json << names[channel] << "\"state\": \"" << stateName(slot.State) << "\", ";
                json.Figures(summaries[channel]);
                if (options.Statistics) {
                    // Statistics over this day alone, from its midnight to the next one, with
                    // times shown without the date.
                    const TDateTime from = std::floor(day->StartDate);
                    json.Statistics(FiguresOf(std::span(&day, 1), TChannel(channel), from, from + 1), TChannel(channel),
                                    false, true);
                }
                json << "}";
            });
            json << "},\n     \"lanes\": {";
            json.List(std::views::iota(0, OutputCount), ", ", [&](int lane) {
                // The lanes are keyed by the output channels' names, counting from R1.
                json << names[R1 + lane];
                json.Figures(summaries[ColumnChannelCount + lane]) << "}";
            });
            json << "}}";
        });
    } else {
        const bool byMonth = options.By == TReportGrouping::Month;
        json << (byMonth ? "],\n \"months\": [\n" : "],\n \"years\": [\n");
        json.List(groupsOf(days, options.By), ",\n", [&](const TGroup& group) {
            json << (byMonth ? "    {\"month\": " : "    {\"year\": ");
            json.String(group.Name) << ", \"volume\": ";
            json.Total(group.Volume) << ", \"energy\": ";
            json.Total(group.Energy) << ", \"days\": " << group.Days.size();
            // Per-channel statistics for a group are written only when asked for, and they need
            // the kept points.
            if (options.Statistics) {
                json << ",\n     \"channels\": {";
                json.List(std::views::iota(0, int(ColumnChannelCount)), ", ", [&](int channel) {
                    json << names[channel];
                    json.Statistics(FiguresOf(group.Days, TChannel(channel), group.From, group.To), TChannel(channel),
                                    true, false);
                    json << "}";
                });
                json << "}";
            }
            json << "}";
        });
    }
    json << "\n ],\n \"errors\": [";
    // Each failed file of the range, with its message in the chosen language.
    json.List(report.FileFailures, ", ", [&](const TFileFailure& failure) {
        json << "{\"file\": ";
        json.String(failure.Path) << ", \"message\": ";
        json.String(failure.Error.Message(language)) << "}";
    });
    json << "],\n \"warnings\": [";
    // The reading notices, each given as file, line and field.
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
    // Fixed decimals with the point swapped for DecimalSeparator, so 3.14159 with two decimals
    // gives 3.14 with that separator.
    return QString::number(value, 'f', decimals).replace(u'.', QChar(DecimalSeparator));
}

// The statistics columns of a row: for each channel its mean and the times of its extremes, for the outputs their
// hours on and starts; empty cells where the row has no values of the channel.
QStringList statisticsCells(const TGroup& group, const std::vector<TChannel>& channels, bool withDate)
{
    QStringList cells;
    // Each channel fills the same columns that formatTotals puts in its heading: three cells, plus
    // two for outputs. The T between date and time becomes a space.
    for (const TChannel channel : channels) {
        const TChannelFigures figures = FiguresOf(group.Days, channel, group.From, group.To);
        if (figures.HasValues)
            cells << decimal(figures.Mean, 2) << momentOf(figures.MinimumAt, withDate).replace(u'T', u' ')
                  << momentOf(figures.MaximumAt, withDate).replace(u'T', u' ');
        else
            cells << QString() << QString() << QString();
        if (IsOutput(channel))
            cells << decimal(figures.OnTime * 24, 2) << QString::number(figures.Starts);
    }
    return cells;
}

QByteArray formatTotals(const TReportAnalysis& report, const TReportOptions& options, const TLanguage& language)
{
    const TReportedData analysis(report.Analysis.get());
    const bool byDay = options.By == TReportGrouping::Day;
    const TTextEntry rowHeading = byDay ? TxtDate : options.By == TReportGrouping::Month ? TxtMonth : TxtYear;
    QStringList heading = {language.Text(rowHeading), language.Text(TxtVolume) + u' ' + analysis.Units[Volume],
                           language.Text(TxtEnergy) + u' ' + analysis.Units[Energy]};
    if (!byDay)
        heading << language.Text(TxtDays);
    // Statistics columns appear only for channels that some loaded day has values of.
    const std::vector<TChannel> channels =
        options.Statistics ? channelsWithValues(analysis.Days) : std::vector<TChannel>();
    for (const TChannel channel : channels) {
        const QString name = ChannelName(channel) + u' ';
        heading << name + language.Text(TxtMean) << name + language.Text(TxtMinimumAt)
                << name + language.Text(TxtMaximumAt);
        if (IsOutput(channel))
            heading << name + language.Text(TxtTimeOn) + QStringLiteral(" [h]") << name + language.Text(TxtStarts);
    }
    QList<QStringList> rows = {heading};
    const std::vector<TGroup> groups = groupsOf(analysis.Days, options.By);
    for (const TGroup& group : groups) {
        QStringList row = {group.Name, decimal(group.Volume, 1), decimal(group.Energy, 2)};
        if (!byDay)
            row << QString::number(group.Days.size());
        rows.append(row + statisticsCells(group, channels, !byDay));
    }
    // The whole: its totals, and its statistics over all loaded days.
    TGroup whole(QStringLiteral("Σ"), 0, 0);
    for (const TGroup& group : groups) {
        whole.Days.insert(whole.Days.end(), group.Days.begin(), group.Days.end());
        whole.Volume += group.Volume;
        whole.Energy += group.Energy;
    }
    if (!groups.empty()) {
        whole.From = groups.front().From;
        whole.To = groups.back().To;
    }
    QStringList sums = {whole.Name, decimal(whole.Volume, 1), decimal(whole.Energy, 2)};
    if (!byDay)
        sums << QString::number(whole.Days.size());
    // The whole range spans more than a day, so its times carry the date.
    rows.append(sums + statisticsCells(whole, channels, true));

    QString text;
    if (options.Format == TReportFormat::Csv) {
        for (const QStringList& row : rows)
            text += row.join(u';') + u'\n';
    } else {
        // The widths are sized by the heading, because each row has as many cells as the heading.
        std::vector<qsizetype> widths(heading.size(), 0);
        for (const QStringList& row : rows) {
            for (qsizetype column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], row[column].size());
        }
        for (const QStringList& row : rows) {
            // The first column is left-aligned and the rest are right-aligned, two spaces apart.
            // trimmed drops the padding at the end of the line.
            QString line = row[0].leftJustified(widths[0]);
            for (qsizetype column = 1; column < row.size(); ++column)
                line += QStringLiteral("  ") + row[column].rightJustified(widths[column]);
            text += line.trimmed() + u'\n';
        }
    }
    // Failures follow the table. In CSV they are marked with "# ", and newlines inside messages
    // are flattened so each failure takes one line.
    for (const TFileFailure& failure : report.FileFailures)
        text += (options.Format == TReportFormat::Csv ? QStringLiteral("# ") : QString()) + failure.Path +
                QStringLiteral(": ") + failure.Error.Message(language).replace(u'\n', u' ') + u'\n';
    return text.toUtf8();
}

} // namespace

void LoadReportAnalysis(TReportAnalysis& report, const QString& firstPath, const QString& lastPath,
                        const TReportOptions& options)
{
    // FormatReport checks this against its options.
    report.PointsKept = options.Statistics;
    // The days are summed up as they are filed; their points go unless the statistics need them, so that a long
    // range costs little more memory than its totals.
    TRangeLoad load = LoadLogs(firstPath, lastPath, [&](const TRangeProgress& step) {
        // The summary is taken before ReleasePoints, which drops the points it is made from.
        // Returning true lets the load go on.
        if (step.Filed) {
            report.PointSummaries.push_back(pointSummariesOf(*step.Filed));
            if (!report.PointsKept)
                step.Filed->ReleasePoints();
        }
        return true;
    });
    report.Analysis = std::move(load.Analysis);
    report.Failure = std::move(load.Report.Failure);
    report.FileFailures = std::move(load.Report.FileFailures);
    // True when any file was handled, whether it loaded or failed.
    report.WentThroughFiles = !report.FileFailures.empty() || report.Analysis;
}

// One line per reading notice, and nothing when no analysis was loaded.
QByteArray FormatReadNotices(const TReportAnalysis& report, const TLanguage& language)
{
    QString text;
    if (report.Analysis) {
        for (const TReadNotice& notice : report.Analysis->ReadNotices)
            text += notice.Message(language) + u'\n';
    }
    return text.toUtf8();
}

QByteArray FormatReport(const TReportAnalysis& report, const TReportOptions& options, const TLanguage& language)
{
    // Statistics need the points, which LoadReportAnalysis kept only when its options asked for
    // statistics.
    Q_ASSERT(report.PointsKept || !options.Statistics);
    return options.Format == TReportFormat::Json ? formatJson(report, options, language)
                                                 : formatTotals(report, options, language);
}
