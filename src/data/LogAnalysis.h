// One analysis: the data of one log file or of a range of daily files.
#pragma once

#include "Error.h"
#include "LogFile.h"
#include "Month.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// A file whose reading a value that is not a number ended early: its day keeps the records before that line.
struct TReadNotice
{
    QString File;
    /// Counted from 1, as an editor counts.
    std::size_t Line;
    TChannel Channel;

    /// What the user reads.
    QString Message(const TLanguage& language) const;
};

/// The notices for the user, the first in full and the number of further ones; empty without notices.
QString ReadNoticesMessage(const std::vector<TReadNotice>& notices, const TLanguage& language);

/// Built and used on one thread; the files of a range may have been read on other threads before (TPreparedFile), and
/// their days are filed one by one in the order of AddFile, so that results and errors are the same either way. A
/// range is loaded by LoadRange (RangeLoader.h).
class TLogAnalysis
{
public:
    /// One file: one day. Raises the file's error if it does not load.
    explicit TLogAnalysis(const QString& path);
    /// A range, with a month node for every month from start to end and no day yet. Raises the error that refuses the
    /// whole range when its first file is no log file: missing, unreadable, or not beginning with a log file's
    /// header. Its day comes with AddFile, as every other one.
    TLogAnalysis(TDateTime startDate, TDateTime endDate, unsigned fileCount, const TPreparedFile& firstFile);
    ~TLogAnalysis();
    TLogAnalysis(const TLogAnalysis&) = delete;
    TLogAnalysis& operator=(const TLogAnalysis&) = delete;

    /// Files the file's day; the failure of the file when it does not load, and then nothing was added. In a
    /// one-file analysis the new day replaces the old one.
    std::optional<TError> AddFile(const QString& path);
    std::optional<TError> AddFile(TPreparedFile file);

    // Following the last day's file while its logger writes it (TLogFollower).

    /// The day with the latest date; null without data.
    const TDay* LastDay() const;
    TDay* LastDay() { return lastDay(); }
    /// The points of the lines that came to the last day's file since it was read.
    void GrowLastDay(const TParsedDay& more);
    /// The last day read anew from the start of its file. Raises TxtMsgFollowedDayMoved when the file now holds
    /// another day, and changes nothing then.
    void ReplaceLastDay(TParsedDay whole);
    /// Files the day of the file that follows the last day's, as AddFile files a day of a range: a one-day analysis
    /// becomes a range, and a range reaches into the day's month. Raises TxtMsgDayAlreadyLoaded when the day is not
    /// after the last one, and changes nothing then.
    void AddNextDay(const QString& path, TParsedDay parsed);

    int GetDayCount() const;
    int GetMonthCount() const;
    TDateTime GetStartDate(unsigned dayIndex) const;
    TDateTime GetDateByMonthIndex(int monthIndex) const;
    int GetMonthIndexByDay(int dayIndex) const;
    int GetDayIndexByMonth(int monthIndex) const;
    QString GetFileName(unsigned dayIndex) const;
    QString GetUnit(int channel) const;

    bool HasData() const { return MultiDay ? !Months.empty() : SingleDay != nullptr; }
    bool IsMultiDay() const { return HasData() && MultiDay; }
    TMonth* FirstMonth() const { return Months.empty() ? nullptr : Months.front().get(); }
    /// The days in day-index order: month by month in a range.
    std::vector<const TDay*> Days() const;
    /// The day whose time span holds the moment, if one was loaded.
    const TDay* DayAt(TDateTime at) const;
    /// The month that holds the day; null in a one-day analysis.
    const TMonth* MonthOf(const TDay& day) const;

    TDateTime StartDate = 0;
    TDateTime EndDate = 0;
    unsigned PlannedDays = 1;
    TReadingContext Reading;
    /// One per filed day, in the order filed.
    QStringList FileNames;
    /// The files filed but read only in part, in the order filed.
    std::vector<TReadNotice> ReadNotices;
    bool MultiDay = false;
    /// The months in calendar order (multi-day only).
    std::vector<std::unique_ptr<TMonth>> Months;
    std::unique_ptr<TDay> SingleDay;

private:
    void BuildMonths();
    /// Month nodes after the last one, up to EndDate's month.
    void addMonthsUpToEnd();
    TPreparedFile prepared(const QString& path);
    void fileDay(TPreparedFile file);
    void fileParsedDay(const QString& path, TParsedDay parsed);
    TDay* lastDay() const;
    /// Keeps the notice of a file that a value ended early.
    void noteCutOff(const QString& path, const std::optional<TCutOff>& cutOff);
    TDateTime fileDate(TPreparedFile& file);
    TMonth* findMonth(TDateTime date) const;
    /// The month of a month index and the day index of its first day; the internal error when there is none.
    std::pair<const TMonth*, int> monthByIndex(int monthIndex, int beyondTheData) const;

    /// Reads on this thread: the files not read before, and the bodies whose style only the files before them tell.
    TFileReader reader;
};
