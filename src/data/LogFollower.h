// Following the last day of an analysis while its logger writes it, and taking the next day's file when it appears.
#pragma once

#include "GrowingLog.h"
#include "LogAnalysis.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// What one look at the followed files changed in the analysis, and what the user is to be told of.
struct TFollowStep
{
    /// The last day got points, or was read anew.
    bool DayGrew = false;
    /// The next days' files that were found and filed; the last of them is the analysis' last day now.
    int DaysAdded = 0;
    /// A value that is not a number ended the reading of a followed file.
    std::optional<TReadNotice> CutOff;
    /// A followed file does not read now; a later change is read again.
    std::optional<TError> Failure;
    /// The last day's file was emptied, replaced or written anew in place, and what it holds now was read anew.
    bool FileRewritten = false;
    /// Why following ends: a file above the size limit, a file that holds another day now, a next day dated otherwise
    /// than its name says. Nothing of that file was taken.
    std::optional<TError> End;
};

/// Brings an analysis up to date with its last day's file, as far as the file's logger has written it, and files the
/// next day's file as the new last day once it appears where a range would find it.
class TLogFollower
{
public:
    /// Follows the last day of `analysis`, which holds data and outlives the follower. The first look reads the day's
    /// file anew.
    explicit TLogFollower(TLogAnalysis& analysis);

    /// Looks at the last day's file, and for the next days' files: each one that is there already is filed in turn.
    TFollowStep Look();
    const QString& FilePath() const { return day.Path(); }
    enum class TFileState
    {
        Present,
        /// The last day's file is gone; what was read of it stays, and a look that finds it again reads it anew.
        Gone,
        /// The last day's file holds no record now; what was read of it stays until records come again.
        Empty
    };
    TFileState FileState() const;
    /// What a look would find changed: the followed files, and the folders where the next day's file may appear or
    /// would be made.
    QStringList WatchedPaths() const;

private:
    /// A folder as a look saw it, without listing it.
    struct TFolderStamp
    {
        QString Path;
        bool Exists;
        timespec Modified;

        bool operator==(const TFolderStamp& other) const;
    };

    void followLastDay(TFollowStep& step);
    /// Files the next day when its file is there with two records of the day its name says; true when it did.
    bool lookForNextDay(TFollowStep& step);
    /// The day after the last day's: after the date of its file's name, which a misdated file does not change.
    TDateTime nextDate() const;
    /// The folders where the next day's file may appear, and those they would be made in.
    QStringList nextDayFolders() const;
    /// Takes the cut-off of a day just read into the step.
    void noteCutOff(const TParsedDay& day, const QString& path, TFollowStep& step) const;
    /// Takes a file above the size limit, which ends following, or one that does not read now, into the step.
    static void noteTrouble(const TLogGrowth& growth, const QString& path, TFollowStep& step);

    TLogAnalysis& analysis;
    TGrowingLog day;
    /// The last day's file holds no record since the look that found it emptied.
    bool dayEmpty = false;
    /// The next day's file once found, until its day is filed.
    std::optional<TGrowingLog> nextDay;
    /// The folders of the next day as the last search for its file saw them: no change, no search.
    std::vector<TFolderStamp> searched;
};
