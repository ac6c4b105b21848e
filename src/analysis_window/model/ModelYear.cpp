// The year span, going to a date, and the statistics of what is in view.
#include "AnalysisViewModel.h"

#include "ChannelSettings.h"
#include "DateTexts.h"
#include "ValueTexts.h"

#include <algorithm>
#include <cmath>

// Returns the cached series for a year and role, building it on first use from that year's loaded
// days; the daily means are copied from any series of the same year instead of being recomputed.
// The series live behind unique_ptr, so the references handed out stay valid when YearSeries
// grows, as shownYears relies on when it asks twice.
TYearSeries& TAnalysisViewModel::yearSeries(int year, TYearSeries::TRole role)
{
    for (const std::unique_ptr<TYearSeries>& series : YearSeries) {
        if (series->Year == year && series->Role == role)
            return *series;
    }
    std::vector<const TDay*> days = Analysis->Days();
    std::erase_if(days, [year](const TDay* day) { return DecodeDate(day->StartDate).Year != year; });
    // The same year in another role has worked out the means already.
    const auto sameYear = std::ranges::find_if(YearSeries, [year](const auto& series) { return series->Year == year; });
    std::vector<TDayMeans> means = sameYear != YearSeries.end() ? (*sameYear)->Means : DailyMeans(days);
    YearSeries.push_back(std::make_unique<TYearSeries>(days, std::move(means), year, role, Chart, Chart2));
    YearSeries.back()->ApplySettings(Settings, Language);
    return *YearSeries.back();
}

std::vector<TYearSeries*> TAnalysisViewModel::shownYears()
{
    const int year = DecodeDate(CurrentStart).Year;
    if (!CompareYearBefore)
        return {&yearSeries(year, TYearSeries::TRole::Alone)};
    // Comparing shows the year in the BesideBefore role together with the year before in the
    // Before role.
    return {&yearSeries(year, TYearSeries::TRole::BesideBefore), &yearSeries(year - 1, TYearSeries::TRole::Before)};
}

int TAnalysisViewModel::firstYear() const
{
    // Both ends rely on the days being in date order and on at least one loaded day.
    return DecodeDate(Analysis->GetStartDate(0)).Year;
}

int TAnalysisViewModel::lastYear() const
{
    return DecodeDate(Analysis->GetStartDate(unsigned(Analysis->GetDayCount() - 1))).Year;
}

void TAnalysisViewModel::setYearLabels()
{
    TDateTimeAxis axis = Chart.BottomAxis();
    axis.MonthNames = ShortMonthNames(Language);
    Chart.SetBottomAxis(axis);
    Chart2.SetBottomAxis(axis);
}

void TAnalysisViewModel::showYear(int year)
{
    CurrentStart = EncodeDate(year, 1, 1);
    // Without days of the year before, there is nothing to compare with.
    if (CompareYearBefore && !CanCompareYearBefore()) {
        HideCheckedGraphs();
        CompareYearBefore = false;
    }
    SetTimeWindow(CurrentStart, EncodeDate(year + 1, 1, 1));
    setTitleLine(TTitleKind::Year, CurrentStart);
    // The slider counts years from the first loaded one: days from three years give a maximum of
    // 2, and the middle year position 1.
    setSliderDetached(lastYear() - firstYear(), year - firstYear());
    emit commandsChanged();
}

void TAnalysisViewModel::leaveYear()
{
    HideCheckedGraphs();
    YearMode = false;
    CompareYearBefore = false;
    const int year = DecodeDate(CurrentStart).Year;
    // Only when the current day lies in another year is a new one chosen: the first loaded day of
    // the shown year, with the month index following it.
    if (DecodeDate(Analysis->GetStartDate(DayIndex)).Year != year) {
        const std::vector<TDateTime> days = LoadedDays();
        DayIndex = unsigned(std::ranges::find_if(days, [year](TDateTime day) { return DecodeDate(day).Year == year; }) -
                            days.begin());
        MonthIndex = unsigned(Analysis->GetMonthIndexByDay(int(DayIndex)));
    }
    CurrentStart = Analysis->GetStartDate(DayIndex);
    StartHour = 0;
    EndHour = 24;
    setTimeLabels(QStringLiteral("hh:mm"));
    setTitleLine(TTitleKind::Day, CurrentStart);
}

bool TAnalysisViewModel::CanCompareYearBefore() const
{
    if (!YearMode || !HasAnalysis())
        return false;
    // Asked at every change of the commands: the days are in date order.
    const int before = DecodeDate(CurrentStart).Year - 1;
    const std::vector<const TDay*> days = Analysis->Days();
    // A binary search finds the first day starting on or after the first of January of the year
    // before; comparing is possible only if that day still starts before the next year.
    const auto first = std::ranges::lower_bound(days, EncodeDate(before, 1, 1), {}, &TDay::StartDate);
    return first != days.end() && (*first)->StartDate < EncodeDate(before + 1, 1, 1);
}

void TAnalysisViewModel::SetCompareYearBefore(bool compare)
{
    if (compare == CompareYearBefore || (compare && !CanCompareYearBefore()))
        return;
    // The graphs are hidden under the old comparison setting and shown again under the new one,
    // since the shown years and their roles depend on it.
    HideCheckedGraphs();
    CompareYearBefore = compare;
    ShowCheckedGraphs();
    emit commandsChanged();
}

std::vector<TDateTime> TAnalysisViewModel::LoadedDays() const
{
    std::vector<TDateTime> days;
    // In the analysis' own order; empty without an analysis.
    if (HasAnalysis()) {
        for (const TDay* day : Analysis->Days())
            days.push_back(day->StartDate);
    }
    return days;
}

void TAnalysisViewModel::GoToDate(TDateTime day)
{
    if (!HasAnalysis())
        return;
    const std::vector<TDateTime> days = LoadedDays();
    // Days match by calendar date, ignoring the time of day; a date with no loaded day does
    // nothing.
    const auto found =
        std::ranges::find_if(days, [day](TDateTime start) { return std::floor(start) == std::floor(day); });
    if (found == days.end())
        return;
    const auto dayIndex = int(found - days.begin());
    // As the track bar shows a year, a month or a day, unzoomed; the hour spans keep their hours.
    if (YearMode)
        SliderTimeChange(DecodeDate(day).Year - firstYear());
    else if (MonthMode)
        SliderTimeChange(Analysis->GetMonthIndexByDay(dayIndex));
    else if (Span == SpanDay)
        SliderTimeChange(dayIndex);
    else
        JumpToDay(unsigned(dayIndex));
}

std::vector<TAnalysisViewModel::TChannelStatistics> TAnalysisViewModel::ViewStatistics() const
{
    std::vector<TChannelStatistics> statistics;
    if (!HasAnalysis())
        return statistics;
    const std::vector<const TDay*> days = Analysis->Days();
    const TDateTimeAxis& axis = Chart.BottomAxis();
    for (const TChannel channel : ChannelDisplayOrder) {
        // The totals are left out here; ViewTotal and StatisticsTotals report them. The figures
        // cover the stretch between the axis' minimum and maximum.
        if (Ticked[channel] && !IsDailyTotal(channel))
            statistics.push_back({channel, FiguresOf(days, channel, axis.Minimum, axis.Maximum)});
    }
    return statistics;
}

double TAnalysisViewModel::ViewTotal(TChannel total) const
{
    if (!HasAnalysis())
        return 0;
    const TDateTimeAxis& axis = Chart.BottomAxis();
    return TotalOf(Analysis->Days(), total, axis.Minimum, axis.Maximum);
}

QList<QStringList> TAnalysisViewModel::StatisticsTable() const
{
    QList<QStringList> table = {{Language.Text(TxtChannel), Language.Text(TxtMinimum), Language.Text(TxtMinimumAt),
                                 Language.Text(TxtMaximum), Language.Text(TxtMaximumAt), Language.Text(TxtMean),
                                 Language.Text(TxtTimeOn), Language.Text(TxtStarts)}};
    for (const auto& [channel, figures] : ViewStatistics()) {
        const QString unit = IsOutput(channel) ? QStringLiteral("%") : UnitText(Analysis->GetUnit(channel));
        const auto value = [&](double number) { return ValueText(number, unit); };
        QStringList row = {ChannelTitle(Settings, channel, Language)};
        // Cells stay blank rather than missing, so every row keeps the header's eight columns; the
        // on-time and start columns are filled only for outputs.
        if (figures.HasValues)
            row << value(figures.Minimum) << MomentText(figures.MinimumAt) << value(figures.Maximum)
                << MomentText(figures.MaximumAt) << value(figures.Mean);
        else
            row << QString() << QString() << QString() << QString() << QString();
        if (IsOutput(channel))
            row << HoursText(figures.OnTime) << QString::number(figures.Starts);
        else
            row << QString() << QString();
        table << row;
    }
    return table;
}

QStringList TAnalysisViewModel::StatisticsTotals() const
{
    if (!HasAnalysis())
        return {};
    QStringList totals;
    // Volume and energy are listed whether or not they are ticked.
    for (const TChannel total : {Volume, Energy}) {
        totals << ChannelTitle(Settings, total, Language) + QStringLiteral(": ") +
                      ValueText(ViewTotal(total), UnitText(Analysis->GetUnit(total)));
    }
    return totals;
}

QString TAnalysisViewModel::StatisticsStretch() const
{
    if (!HasAnalysis())
        return {};
    const TDateTimeAxis& axis = Chart.BottomAxis();
    return MomentText(axis.Minimum) + QStringLiteral(" – ") + MomentText(axis.Maximum);
}
