/*
 * Turns one log file or a range of daily files into days that are filed by date. The one-file
 * constructor prepares, checks, dates and files its file at once. The range constructor checks
 * only the first file's header and builds empty month nodes. Each day then comes through AddFile,
 * which runs fileDay, then fileDate, then fileParsedDay, and the last step picks the day's month
 * and refuses other months and duplicates. Following a growing file works on the day that lastDay
 * finds. The index getters walk the months in calendar order, and month indices count only months
 * that hold days.
 */
#include "LogAnalysis.h"

#include "Channel.h"
#include "FileFailure.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The errors of a file that did not read; a missing one named by `missingName`.
void requireRead(const TPreparedFile& file, const QString& missingName)
{
    // The checks run in this order: a missing, unreadable or too large file reports that first,
    // and a file that read without a header reports TxtMsgNoMeasuredValues.
    if (file.Failure == TPreparedFile::TFailure::Missing)
        throw TError(TxtMsgOpenFileError, missingName);
    if (file.Failure == TPreparedFile::TFailure::Unreadable)
        throw TError(TxtMsgOpenFileError, QFileInfo(file.Path).fileName());
    if (file.Failure == TPreparedFile::TFailure::TooLarge)
        throw TError(TxtMsgFileTooLarge, QFileInfo(file.Path).fileName());
    if (!file.Header)
        throw TError(TxtMsgNoMeasuredValues);
}

} // namespace

QString TReadNotice::Message(const TLanguage& language) const
{
    // The three arguments are the file name without its folder, the line and the channel's default
    // name.
    return language.Text(TxtMsgReadingStopped)
        .arg(QFileInfo(File).fileName(), QString::number(Line), language.Text(ChannelTable[Channel].DefaultName));
}

QString ReadNoticesMessage(const std::vector<TReadNotice>& notices, const TLanguage& language)
{
    if (notices.empty())
        return {};
    if (notices.size() == 1)
        return notices.front().Message(language);
    // Three notices, for example, give the first message, a space, and TxtMoreReadNotices with 2.
    return notices.front().Message(language) + u' ' + language.Text(TxtMoreReadNotices).arg(notices.size() - 1);
}

TLogAnalysis::TLogAnalysis(const QString& path)
{
    TPreparedFile file = prepared(path);
    requireRead(file, path);
    // CheckHeader also sets Reading (style, units, watts), and fileDate reads the body with what
    // it set.
    if (!CheckHeader(Reading, *file.Header))
        throw TError(TxtMsgInvalidLogFile);
    // PlannedDays stays 1 here, so BuildMonths leaves MultiDay false and fileDay files the day as
    // SingleDay.
    StartDate = EndDate = fileDate(file);
    BuildMonths();
    fileDay(std::move(file));
}

TLogAnalysis::TLogAnalysis(TDateTime startDate, TDateTime endDate, unsigned fileCount, const TPreparedFile& firstFile)
    : StartDate(startDate), EndDate(endDate), PlannedDays(fileCount)
{
    // An empty first file fails only its day, and so does one too large to read. Otherwise the file must begin with
    // its header: not even an empty line may come before it.
    if (!firstFile.Empty && firstFile.Failure != TPreparedFile::TFailure::TooLarge) {
        if (firstFile.StartsWithEmptyLine)
            throw TError(TxtMsgInvalidLogFile);
        requireRead(firstFile, firstFile.Path);
        if (!CheckHeader(Reading, *firstFile.Header))
            throw TError(TxtMsgInvalidLogFile);
    }
    BuildMonths();
}

TLogAnalysis::~TLogAnalysis() = default;

void TLogAnalysis::BuildMonths()
{
    Months.clear();
    SingleDay.reset();
    // MultiDay follows the planned file count, not the dates: a range of one file is filed as a
    // single day.
    MultiDay = PlannedDays > 1;
    if (MultiDay)
        addMonthsUpToEnd();
}

void TLogAnalysis::addMonthsUpToEnd()
{
    const TDate first = Months.empty() ? DecodeDate(StartDate) : DecodeDate(Months.back()->EndDate);
    const TDate last = DecodeDate(EndDate);
    // Example: a start in November 2008 and an end in February 2009 give (2009 - 2008) * 12 + 2 -
    // 11 + 1 = 4 month nodes, November to February.
    const int monthCount = (last.Year - first.Year) * 12 + last.Month - first.Month + 1;
    int month = first.Month, year = first.Year;
    for (int i = 0; i < monthCount; ++i) {
        Months.push_back(std::make_unique<TMonth>(month, year));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

std::optional<TError> TLogAnalysis::AddFile(const QString& path)
{
    return FailureOf([&] { fileDay(prepared(path)); });
}

std::optional<TError> TLogAnalysis::AddFile(TPreparedFile file)
{
    return FailureOf([&] { fileDay(std::move(file)); });
}

TPreparedFile TLogAnalysis::prepared(const QString& path)
{
    return FailingFileAlone(path, [&] { return reader.Prepare(path); });
}

void TLogAnalysis::fileDay(TPreparedFile file)
{
    FailingFileAlone(file.Path, [&] {
        // The missing name here is the file name alone, where the one-file constructor passes the
        // path as given.
        requireRead(file, QFileInfo(file.Path).fileName());
        // Only the separator is required here; the header's other effects (style, units, watts) apply.
        CheckHeader(Reading, *file.Header);
        fileDate(file);
        // fileDate has just made sure Body is set, so its Day can be moved out.
        fileParsedDay(file.Path, std::move(file.Body->Day));
    });
}

void TLogAnalysis::fileParsedDay(const QString& path, TParsedDay parsed)
{
    const TDateTime date = parsed.StartDate;
    TMonth* month = nullptr;
    // In a range the months exist from the constructor on, so IsMultiDay is true even before any
    // day is filed.
    if (IsMultiDay()) {
        month = findMonth(date);
        // The range's months come from the names of its first and last file.
        if (!month)
            throw TError(TxtMsgFileOfOtherMonth, QFileInfo(path).fileName());
        // A copy of a day under another day's name would count that day twice.
        if (month->HoldsDayOf(date))
            throw TError(TxtMsgDayAlreadyLoaded, QFileInfo(path).fileName());
    }
    const std::optional<TCutOff> cutOff = parsed.CutOff;
    auto day = std::make_unique<TDay>(std::move(parsed));
    if (month) {
        month->AddDay(std::move(day));
    } else {
        SingleDay = std::move(day);
        // The replaced day's notices go with it; the new day's cut-off is noted below.
        ReadNotices.clear();
    }
    FileNames.append(path);
    noteCutOff(path, cutOff);
}

void TLogAnalysis::noteCutOff(const QString& path, const std::optional<TCutOff>& cutOff)
{
    if (cutOff)
        ReadNotices.push_back({path, cutOff->FileLine, cutOff->Channel});
}

TDateTime TLogAnalysis::fileDate(TPreparedFile& file)
{
    // A body read ahead was read in the style its own header names, as the header check has just applied it.
    if (!file.Body)
        reader.ReadBody(file, Reading.Style, Reading.PowerInWatts);
    Q_ASSERT(file.Body->Style == Reading.Style && file.Body->PowerInWatts == Reading.PowerInWatts);
    if (!file.Body->Date)
        throw TError(file.Body->DateFailure);
    return *file.Body->Date;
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

const TDay* TLogAnalysis::LastDay() const
{
    return lastDay();
}

TDay* TLogAnalysis::lastDay() const
{
    if (SingleDay)
        return SingleDay.get();
    for (auto month = Months.rbegin(); month != Months.rend(); ++month) {
        if (!(*month)->Days.empty())
            return (*month)->Days.back().get();
    }
    return nullptr;
}

void TLogAnalysis::GrowLastDay(const TParsedDay& more)
{
    TDay* day = lastDay();
    Q_ASSERT(day);
    day->Append(more);
    noteCutOff(FileNames.back(), more.CutOff);
}

void TLogAnalysis::ReplaceLastDay(TParsedDay whole)
{
    TDay* day = lastDay();
    Q_ASSERT(day);
    const QString& path = FileNames.back();
    // Start dates must match exactly. A file whose date changed is refused before anything is
    // replaced.
    if (whole.StartDate != day->StartDate)
        throw TError(TxtMsgFollowedDayMoved, QFileInfo(path).fileName());
    const std::optional<TCutOff> cutOff = whole.CutOff;
    day->Replace(std::move(whole));
    // The file's old notices are dropped before its new cut-off is noted, so that reading it anew
    // does not list a notice twice.
    std::erase_if(ReadNotices, [&path](const TReadNotice& notice) { return notice.File == path; });
    noteCutOff(path, cutOff);
}

void TLogAnalysis::AddNextDay(const QString& path, TParsedDay parsed)
{
    const TDay* last = lastDay();
    Q_ASSERT(last);
    const TDateTime date = parsed.StartDate;
    // The comparison uses whole days: a last day at 39800.25 and a new one at 39800.9 both floor
    // to 39800, so the new one is refused.
    if (std::floor(date) <= std::floor(last->StartDate))
        throw TError(TxtMsgDayAlreadyLoaded, QFileInfo(path).fileName());
    // max keeps an EndDate that already lies beyond the new day.
    EndDate = std::max(EndDate, date);
    addMonthsUpToEnd();
    if (!MultiDay) {
        // The one day becomes the first of a range.
        MultiDay = true;
        // When no month existed, addMonthsUpToEnd started from StartDate, so the single day's
        // month is there to take it.
        findMonth(SingleDay->StartDate)->AddDay(std::move(SingleDay));
    }
    fileParsedDay(path, std::move(parsed));
}

const TDay* TLogAnalysis::DayAt(TDateTime at) const
{
    // A day holds the moment from its StartDate up to, but not including, its EndDate.
    const auto holds = [at](const std::unique_ptr<TDay>& day) { return day->StartDate <= at && at < day->EndDate; };
    if (SingleDay)
        return holds(SingleDay) ? SingleDay.get() : nullptr;
    const TMonth* month = findMonth(at);
    if (!month)
        return nullptr;
    // The search runs from the month's last day backwards.
    const auto found = std::find_if(month->Days.rbegin(), month->Days.rend(), holds);
    return found == month->Days.rend() ? nullptr : found->get();
}

const TMonth* TLogAnalysis::MonthOf(const TDay& day) const
{
    return SingleDay ? nullptr : findMonth(day.StartDate);
}

std::vector<const TDay*> TLogAnalysis::Days() const
{
    std::vector<const TDay*> days;
    if (SingleDay)
        days.push_back(SingleDay.get());
    for (const std::unique_ptr<TMonth>& month : Months) {
        for (const std::unique_ptr<TDay>& day : month->Days)
            days.push_back(day.get());
    }
    return days;
}

int TLogAnalysis::GetDayCount() const
{
    if (!HasData())
        return 0;
    if (!MultiDay)
        return 1;
    int count = 0;
    for (const std::unique_ptr<TMonth>& month : Months)
        count += month->DayCount();
    return count;
}

int TLogAnalysis::GetMonthCount() const
{
    if (!HasData())
        return 0;
    if (!MultiDay)
        return 1;
    int count = 0;
    for (const std::unique_ptr<TMonth>& month : Months)
        count += month->DayCount() > 0 ? 1 : 0;
    return count;
}

TDateTime TLogAnalysis::GetStartDate(unsigned dayIndex) const
{
    // The bounds check comes first, so the loop below always finds the day.
    if (dayIndex >= unsigned(GetDayCount()))
        RaiseInternalError(6);
    if (SingleDay)
        return SingleDay->StartDate;
    for (const std::unique_ptr<TMonth>& month : Months) {
        if (dayIndex < unsigned(month->DayCount()))
            return month->Days[dayIndex]->StartDate;
        dayIndex -= month->DayCount();
    }
    Q_UNREACHABLE();
}

TDateTime TLogAnalysis::GetDateByMonthIndex(int monthIndex) const
{
    if (!IsMultiDay())
        RaiseInternalError(8);
    return monthByIndex(monthIndex, 9).first->StartDate;
}

int TLogAnalysis::GetMonthIndexByDay(int dayIndex) const
{
    if (!IsMultiDay())
        RaiseInternalError(10);
    int monthIndex = 0;
    for (const std::unique_ptr<TMonth>& month : Months) {
        if (dayIndex < month->DayCount())
            return monthIndex;
        dayIndex -= month->DayCount();
        // Example: months with 3, 0 and 2 days and dayIndex 4. The first month leaves 1 at month
        // index 1, the empty one keeps index 1, and the third returns 1.
        monthIndex += month->DayCount() > 0 ? 1 : 0;
    }
    RaiseInternalError(11);
}

int TLogAnalysis::GetDayIndexByMonth(int monthIndex) const
{
    if (!IsMultiDay())
        RaiseInternalError(12);
    return monthByIndex(monthIndex, 13).second;
}

// Month indices count only the months that hold days; past the last of them comes the last month of the range.
std::pair<const TMonth*, int> TLogAnalysis::monthByIndex(int monthIndex, int beyondTheData) const
{
    int dayIndex = 0;
    for (std::size_t i = 0; i < Months.size(); ++i) {
        const TMonth& month = *Months[i];
        const bool last = i + 1 == Months.size();
        // With months of 2, 0 and 0 days, index 0 gives the first month and index 1 gives the last
        // one, with day index 2.
        if (month.DayCount() == 0 && !last)
            continue;
        if (monthIndex == 0)
            return {&month, dayIndex};
        if (last)
            break;
        dayIndex += month.DayCount();
        --monthIndex;
    }
    RaiseInternalError(beyondTheData);
}

QString TLogAnalysis::GetFileName(unsigned dayIndex) const
{
    if (dayIndex >= unsigned(FileNames.size()))
        RaiseInternalError(5);
    return FileNames[dayIndex];
}

QString TLogAnalysis::GetUnit(int channel) const
{
    // A channel outside 0 to ChannelCount - 1 gives an empty unit.
    return channel >= 0 && channel < ChannelCount ? Reading.Units[channel] : QString();
}
