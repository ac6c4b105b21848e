/*
 * Puts into words what the analysis window shows: its caption, the chart's title, the status line
 * naming the files, the readout for a moment and the statistics of the stretch in view. The
 * readout and statistics functions take a TShownAnalysis, holding the analysis, its view, the
 * ticked channels, settings and language, and walk the channels in ChannelDisplayOrder, passing
 * over unticked ones. Statistics come from FiguresOf and TotalOf over the view's From–To stretch.
 */
#include "WindowTexts.h"

#include "ChannelSettings.h"
#include "DateTexts.h"
#include "SystemPath.h"
#include "ValueTexts.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The value in force at the time: that of the last point not after it, unless a gap begins before the time. The
// last point holds for one step of the points before it; later than that nothing is known yet (a day still being
// written, or one whose logger stopped).
std::optional<double> valueAt(const TSeriesPoints& points, TDateTime at)
{
    // Binary search over the points in time order: on leaving, `after` counts the points not later
    // than `at`, so after - 1 is the point in force and after the next one.
    std::size_t after = 0;
    for (std::size_t count = points.Count(); count > 0;) {
        const std::size_t half = count / 2;
        if (points.X(after + half) <= at) {
            after += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // No value before the first point, or when the point in force or the one after it is marked as
    // a gap.
    if (after == 0 || points.IsGap(after - 1) || (after < points.Count() && points.IsGap(after)))
        return std::nullopt;
    // Past the last point, its value holds for one step: points at 10:00 and 10:10 give the 10:10
    // value up to 10:20, and none at 10:25.
    if (after == points.Count() && after >= 2 && !points.IsGap(after - 2) &&
        at > 2 * points.X(after - 1) - points.X(after - 2))
        return std::nullopt;
    return points.Y(after - 1);
}

QString unitOf(const TShownAnalysis& shown, TChannel channel)
{
    return IsOutput(channel) ? QStringLiteral("%") : UnitText(shown.Analysis.GetUnit(channel));
}

// The readout of the year span: the day's means and the month's totals.
QStringList yearReadoutLines(const TShownAnalysis& shown, TDateTime at)
{
    // Null when no loaded day holds the time: the month totals are still given then, the means are
    // not.
    const TDay* day = shown.Analysis.DayAt(at);
    const TDate date = DecodeDate(at);
    // The years shown have their month totals worked out already.
    const auto monthTotal = [&shown](TChannel total, int year, int month) {
        return shown.Years.MonthTotal(total, year, month).value_or(0.0);
    };
    QStringList lines;
    for (TChannel channel : ChannelDisplayOrder) {
        if (!shown.Channels.IsTicked(channel))
            continue;
        const QString caption = ChannelTitle(shown.Settings, channel, shown.Language) + QStringLiteral(": ");
        const QString unit = UnitText(shown.Analysis.GetUnit(channel));
        if (IsDailyTotal(channel)) {
            // The month's total, and the year before's beside it when compared.
            QString line = caption + ValueText(monthTotal(channel, date.Year, date.Month), unit);
            if (shown.View.CompareYearBefore)
                line += QStringLiteral(" (%1: %2)")
                            .arg(date.Year - 1)
                            .arg(ValueText(monthTotal(channel, date.Year - 1, date.Month), unit));
            lines << line;
            continue;
        }
        if (!day)
            continue;
        // The mean of that day alone, from the midnight it starts at to the next.
        const TDateTime midnight = std::floor(day->StartDate);
        const TChannelFigures figures = FiguresOf(std::span(&day, 1), channel, midnight, midnight + 1);
        if (figures.HasValues)
            lines << caption + shown.Language.Text(TxtMean) + u' ' +
                         ValueText(figures.Mean, IsOutput(channel) ? QStringLiteral("%") : unit);
    }
    // With no line, the date heading is left off too, so an empty list means there is nothing to
    // read out.
    if (lines.isEmpty())
        return {};
    lines.prepend(NumericDateText(at));
    return lines;
}

} // namespace

QString CaptionText(const TCaption& caption, const TLanguage& language)
{
    // No From gives the text for a new analysis; From alone names one day in full; From and To
    // name a range with the number of files found.
    if (!caption.From)
        return language.Text(TxtNew);
    if (!caption.To)
        return language.Text(TxtAnalysisFrom) + LongDateText(*caption.From, language) + u'.';
    return language.Text(TxtAnalysisFromRange) + NumericDateText(*caption.From) + language.Text(TxtTo) +
           NumericDateText(*caption.To) + language.Text(TxtFilesFoundOpen) + QString::number(caption.FilesFound) +
           language.Text(TxtFilesFoundClose);
}

QString TitleText(const TTitle& title, const TLanguage& language)
{
    switch (title.Kind) {
    case TTitle::TKind::None:
        return {};
    case TTitle::TKind::Day:
        return LongDateText(title.From, language);
    case TTitle::TKind::Month:
        return MonthText(title.From, language);
    case TTitle::TKind::Year:
        return QString::number(DecodeDate(title.From).Year);
    case TTitle::TKind::Stretch:
        break;
    }
    // Every day the stretch touches.
    QString text = ShortMonthDateText(title.From, language);
    // Each later day whose midnight lies before To: from the 3rd 18:00 to the 5th 06:00 names the
    // 3rd, 4th and 5th; ending at the 5th 00:00 names the 3rd and 4th.
    for (TDateTime day = title.From + 1; std::floor(day) < title.To; day += 1)
        text += QStringLiteral(" + ") + ShortMonthDateText(day, language);
    return text;
}

QString StatusText(const TLogAnalysis& analysis)
{
    const QStringList& files = analysis.FileNames;
    if (files.isEmpty())
        return {};
    const auto shown = [](const QString& path) { return DisplayPath(QDir::toNativeSeparators(path)); };
    if (files.size() == 1)
        return shown(files.front());
    return shown(files.front()) + QStringLiteral(" … ") + shown(files.back());
}

QStringList ReadoutLines(const TShownAnalysis& shown, TDateTime at)
{
    if (shown.View.Span == SpanYear)
        return yearReadoutLines(shown, at);
    const TDay* day = shown.Analysis.DayAt(at);
    if (!day)
        return {};
    QStringList lines;
    for (TChannel channel : ChannelDisplayOrder) {
        if (!shown.Channels.IsTicked(channel))
            continue;
        // A daily total is the day's own, whatever the time; any other channel takes the value in
        // force at `at`, and a channel with none is left out.
        const std::optional<double> value =
            IsDailyTotal(channel) ? day->Total(channel) : valueAt(day->Channels[channel].Points, at);
        if (!value)
            continue;
        const QString caption = ChannelTitle(shown.Settings, channel, shown.Language) + QStringLiteral(": ");
        if (IsOutput(channel)) {
            // An output reads on when its percentage is above zero, off otherwise, with the
            // percentage in brackets.
            lines << caption + shown.Language.Text(*value > 0 ? TxtOutputOn : TxtOutputOff) + QStringLiteral(" (") +
                         ValueText(*value, QStringLiteral("%")) + u')';
        } else {
            lines << caption + ValueText(*value, UnitText(shown.Analysis.GetUnit(channel)));
        }
    }
    if (lines.isEmpty())
        return {};
    lines.prepend(MomentText(at));
    return lines;
}

std::vector<TChannelStatistics> ViewStatistics(const TShownAnalysis& shown)
{
    std::vector<TChannelStatistics> statistics;
    const std::vector<const TDay*> days = shown.Analysis.Days();
    for (const TChannel channel : ChannelDisplayOrder) {
        // Daily totals get no row here; StatisticsTotals gives them. Figures are over the stretch
        // in view, taken across all loaded days.
        if (shown.Channels.IsTicked(channel) && !IsDailyTotal(channel))
            statistics.push_back({channel, FiguresOf(days, channel, shown.View.From, shown.View.To)});
    }
    return statistics;
}

double ViewTotal(const TShownAnalysis& shown, TChannel total)
{
    return TotalOf(shown.Analysis.Days(), total, shown.View.From, shown.View.To);
}

QList<QStringList> StatisticsTable(const TShownAnalysis& shown)
{
    const TLanguage& language = shown.Language;
    // The heading row; each channel's row below keeps the same eight columns, with empty cells
    // where a figure does not apply.
    QList<QStringList> table = {{language.Text(TxtChannel), language.Text(TxtMinimum), language.Text(TxtMinimumAt),
                                 language.Text(TxtMaximum), language.Text(TxtMaximumAt), language.Text(TxtMean),
                                 language.Text(TxtTimeOn), language.Text(TxtStarts)}};
    for (const auto& [channel, figures] : ViewStatistics(shown)) {
        const QString unit = unitOf(shown, channel);
        const auto value = [&](double number) { return ValueText(number, unit); };
        QStringList row = {ChannelTitle(shown.Settings, channel, language)};
        // A channel with no values in the stretch still gets its row, blank in the five value
        // columns.
        if (figures.HasValues)
            row << value(figures.Minimum) << MomentText(figures.MinimumAt) << value(figures.Maximum)
                << MomentText(figures.MaximumAt) << value(figures.Mean);
        else
            row << QString() << QString() << QString() << QString() << QString();
        // Time on, as hours and minutes, and the number of starts only for outputs.
        if (IsOutput(channel))
            row << HoursText(figures.OnTime) << QString::number(figures.Starts);
        else
            row << QString() << QString();
        table << row;
    }
    return table;
}

QStringList StatisticsTotals(const TShownAnalysis& shown)
{
    QStringList totals;
    // Every daily total gets a line, ticked or not, summed over the stretch in view.
    for (const TChannel total : DailyTotals) {
        totals << ChannelTitle(shown.Settings, total, shown.Language) + QStringLiteral(": ") +
                      ValueText(ViewTotal(shown, total), UnitText(shown.Analysis.GetUnit(total)));
    }
    return totals;
}

QString StatisticsStretch(const TViewport& view)
{
    return MomentText(view.From) + QStringLiteral(" – ") + MomentText(view.To);
}
