#include "LogAnalysis.h"

#include "Channel.h"
#include "Error.h"

#include <QFileInfo>

namespace {

[[noreturn]] void raise(const char* message)
{
    throw TError(QString::fromLatin1(message));
}

TChart& requiredChart(TChart* chart, const char* message)
{
    if (!chart)
        raise(message);
    return *chart;
}

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw TError(GetText(TxtMsgOpenFileError) + QStringLiteral("\n\n") + path);
}

} // namespace

TLogAnalysis::TLogAnalysis(const QString& path, TChart* valuesChart, TChart* outputsChart)
    : ValuesChart(requiredChart(valuesChart, "Illegal State (2)")),
      OutputsChart(requiredChart(outputsChart, "Illegal State (2)"))
{
    requireFile(path);
    TLogLines lines;
    if (!CheckHeader(Columns, ReadLogLines(path, lines)))
        throw TError(GetText(TxtMsgInvalidLogFile));
    StartDate = EndDate = GetFileDate(lines);
    BuildMonths();
    addDay(path, lines);
}

TLogAnalysis::TLogAnalysis(TDateTime startDate, TDateTime endDate, unsigned fileCount, const QString& firstPath,
                           TChart* valuesChart, TChart* outputsChart)
    : ValuesChart(requiredChart(valuesChart, "Illegal State (1)")),
      OutputsChart(requiredChart(outputsChart, "Illegal State (1)")), StartDate(startDate), EndDate(endDate),
      PlannedDays(fileCount)
{
    requireFile(firstPath);
    const QByteArray bytes = ReadLogFile(firstPath);
    TLogLines lines;
    // The first file of a range must begin with its header: not even an empty line may come before it.
    if (!bytes.isEmpty() && (StartsWithEmptyLine(bytes) || !CheckHeader(Columns, SplitLogLines(bytes, lines))))
        throw TError(GetText(TxtMsgInvalidLogFile));
    BuildMonths();
    try {
        if (bytes.isEmpty())
            throw TError(GetText(TxtMsgNoMeasuredValues));
        addDay(firstPath, lines);
    } catch (const TError& error) {
        HandleApplicationError(error);
    }
}

TLogAnalysis::~TLogAnalysis()
{
    // Front to back, as the days' series leave their charts.
    for (std::unique_ptr<TMonth>& month : Months) {
        LoadedDays -= month->DayCount;
        month.reset();
    }
    if (SingleDay) {
        SingleDay.reset();
        --LoadedDays;
    }
}

void TLogAnalysis::BuildMonths()
{
    Months.clear();
    SingleDay.reset();
    if (PlannedDays <= 1) {
        MultiDay = false;
        return;
    }
    MultiDay = true;
    const TDate first = DecodeDate(StartDate);
    const TDate last = DecodeDate(EndDate);
    const int monthCount = (last.Year - first.Year) * 12 + last.Month - first.Month + 1;
    int month = first.Month, year = first.Year;
    TMonth* previous = nullptr;
    for (int i = 0; i < monthCount; ++i) {
        Months.push_back(std::make_unique<TMonth>(month, year, previous, &ValuesChart));
        previous = Months.back().get();
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void TLogAnalysis::AddFile(const QString& path)
{
    TLogLines lines;
    // Only the separator is required here; the header's other effects (style, units, watts) apply.
    CheckHeader(Columns, ReadLogLines(path, lines));
    addDay(path, lines);
}

void TLogAnalysis::addDay(const QString& path, const TLogLines& lines)
{
    const TDateTime date = GetFileDate(lines);
    TMonth* month = nullptr;
    if (IsMultiDay()) {
        month = findMonth(date);
        if (!month)
            raise("Illegal State(4)");
    }
    std::unique_ptr<TDay> day;
    try {
        day = std::make_unique<TDay>(date, &ValuesChart, &OutputsChart);
        ParseLines(*day, lines, Columns.PowerInWatts);
    } catch (...) {
        throw TError(GetText(TxtMsgOpenFileError));
    }
    if (month) {
        month->AddDay(std::move(day));
    } else {
        if (SingleDay) {
            SingleDay.reset();
            --LoadedDays;
        }
        SingleDay = std::move(day);
    }
    FileNames.append(path);
    ++LoadedDays;
}

TMonth* TLogAnalysis::findMonth(TDateTime date) const
{
    const TDate d = DecodeDate(date);
    for (const std::unique_ptr<TMonth>& month : Months) {
        if (month->IsMonth(d.Month, d.Year))
            return month.get();
    }
    return nullptr;
}

void TLogAnalysis::BuildSums()
{
    for (const std::unique_ptr<TMonth>& month : Months)
        month->BuildSums();
}

int TLogAnalysis::GetDayCount() const
{
    if (!HasData())
        return 0;
    return MultiDay ? LoadedDays : 1;
}

int TLogAnalysis::GetMonthCount() const
{
    if (!HasData())
        return 0;
    return MultiDay ? FirstMonth()->CountMonthsWithDays() : 1;
}

TDateTime TLogAnalysis::GetStartDate(unsigned dayIndex) const
{
    if (dayIndex >= unsigned(LoadedDays))
        raise("Illegal State (6).");
    if (!IsMultiDay() && SingleDay)
        return SingleDay->StartDateAt(dayIndex);
    if (FirstMonth())
        return FirstMonth()->GetStartDate(dayIndex);
    raise("Illegal State (7).");
}

TDateTime TLogAnalysis::GetDateByMonthIndex(int monthIndex) const
{
    if (!IsMultiDay())
        raise("Illegal State (8).");
    if (!FirstMonth())
        raise("Illegal State (9).");
    return FirstMonth()->GetDateByMonthIndex(monthIndex);
}

int TLogAnalysis::GetMonthIndexByDay(int dayIndex) const
{
    if (!IsMultiDay())
        raise("Illegal State (10).");
    if (!FirstMonth())
        raise("Illegal State (11).");
    return FirstMonth()->GetMonthIndexByDay(dayIndex);
}

int TLogAnalysis::GetDayIndexByMonth(int monthIndex) const
{
    if (!IsMultiDay())
        raise("Illegal State (12).");
    if (!FirstMonth())
        raise("Illegal State (13).");
    return FirstMonth()->GetDayIndexByMonth(monthIndex);
}

QString TLogAnalysis::GetFileName(unsigned dayIndex) const
{
    if (dayIndex >= unsigned(FileNames.size()))
        raise("Illegal State(5).");
    return FileNames[dayIndex];
}

QString TLogAnalysis::GetUnit(int channel) const
{
    return channel >= 0 && channel < ChannelCount ? Columns.Units[channel] : QString();
}

void TLogAnalysis::ShowChannel(TChart& chart, TChannel channel, TDataState& bestState, TDateTime windowStart,
                               TDateTime windowEnd)
{
    if (!HasData())
        return;
    if (MultiDay) {
        FirstMonth()->ShowChannel(chart, channel, bestState, true, windowStart, windowEnd);
    } else {
        bool shown = false;
        SingleDay->ShowChannel(channel, shown, bestState, true, windowStart, windowEnd);
    }
}

void TLogAnalysis::HideChannel(TChart& /*chart*/, TChannel channel)
{
    if (!HasData())
        return;
    if (MultiDay)
        FirstMonth()->HideChannel(channel);
    else
        SingleDay->HideChannel(channel);
}

void TLogAnalysis::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    if (!HasData())
        return;
    if (MultiDay)
        FirstMonth()->SetChannelAxis(channel, axis);
    else
        SingleDay->SetChannelAxis(channel, axis);
}

void TLogAnalysis::ApplySettings(const ChildSettings& settings)
{
    if (!HasData())
        return;
    for (TChannel channel : ChannelDisplayOrder) {
        const QString title = ChannelTitle(settings, channel);
        const auto colour = static_cast<TColour>(ColourOf(settings, channel));
        if (SingleDay)
            SingleDay->ApplyChannelSettings(channel, title, settings.RShowBars, settings.OthersShowBars,
                                            settings.LineWidth, colour);
        if (FirstMonth())
            FirstMonth()->ApplyChannelSettings(channel, title, settings.RShowBars, settings.OthersShowBars,
                                               settings.LineWidth, colour);
    }
}
