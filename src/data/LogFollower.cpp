/*
 * Keeps an analysis current with the file of its last day and, once the following day's file
 * appears, files that file as the new last day. Look first checks the last day's file through its
 * TGrowingLog, then keeps looking for next days while each one gets filed and nothing has ended
 * following; any TError raised along the way becomes the step's End. The search for a next file is
 * gated by stamps of the candidate folders, so a folder is listed again only after its existence
 * or modification time changed. Filing a new day moves nextDay into day and clears the candidate
 * and the stamps, so the search starts over for the day after.
 */
#include "LogFollower.h"

#include "FileRange.h"
#include "SystemPath.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include <sys/stat.h>

namespace {

QString folderOf(const QString& path)
{
    return QDir::fromNativeSeparators(QFileInfo(path).path());
}

} // namespace

bool TLogFollower::TFolderStamp::operator==(const TFolderStamp& other) const
{
    return Path == other.Path && Exists == other.Exists && Modified.tv_sec == other.Modified.tv_sec &&
           Modified.tv_nsec == other.Modified.tv_nsec;
}

// The day is followed through the analysis' last file name; the assert requires the analysis to
// hold a day already.
TLogFollower::TLogFollower(TLogAnalysis& analysis) : analysis(analysis), day(analysis.FileNames.back())
{
    Q_ASSERT(analysis.LastDay());
}

TFollowStep TLogFollower::Look()
{
    TFollowStep step;
    try {
        followLastDay(step);
        // Each pass files at most one next day, so several days already written are caught up in
        // one look; the loop stops when a pass files none or sets End.
        while (!step.End && lookForNextDay(step)) {
        }
    } catch (const TError& error) {
        step.End = error;
    }
    return step;
}

void TLogFollower::followLastDay(TFollowStep& step)
{
    TLogGrowth growth = day.Look(analysis.Reading);
    switch (growth.Kind) {
    case TLogGrowth::TKind::Appended:
        analysis.GrowLastDay(*growth.Day);
        noteCutOff(*growth.Day, day.Path(), step);
        step.DayGrew = true;
        break;
    case TLogGrowth::TKind::ReadAnew: {
        const TParsedDay& parsed = *growth.Day;
        noteCutOff(parsed, day.Path(), step);
        analysis.ReplaceLastDay(std::move(*growth.Day));
        step.DayGrew = true;
        // A read anew counts as a rewrite when the growing log reports one, or when the file was
        // seen emptied before and records came back.
        step.FileRewritten = growth.Rewritten || dayEmpty;
        dayEmpty = false;
        break;
    }
    case TLogGrowth::TKind::Emptied:
        dayEmpty = true;
        step.FileRewritten = true;
        break;
    case TLogGrowth::TKind::TooLarge:
    case TLogGrowth::TKind::Failed:
        noteTrouble(growth, day.Path(), step);
        break;
    case TLogGrowth::TKind::Unchanged:
    case TLogGrowth::TKind::Gone:
        break;
    }
}

TLogFollower::TFileState TLogFollower::FileState() const
{
    if (day.IsGone())
        return TFileState::Gone;
    return dayEmpty ? TFileState::Empty : TFileState::Present;
}

bool TLogFollower::lookForNextDay(TFollowStep& step)
{
    if (!nextDay) {
        // Listing a folder of years of days every second would cost more than the rest of following: a folder is
        // searched again only when it, or the folder it would be made in, changed.
        std::vector<TFolderStamp> stamps;
        for (const QString& folder : nextDayFolders()) {
            struct stat status;
            const bool found = ::stat(PathToSystem(folder).constData(), &status) == 0;
            // A missing folder gets a zero time, so its later creation differs from this stamp and
            // brings a search.
            stamps.push_back({folder, found, found ? status.st_mtim : timespec{}});
        }
        // Equal stamps mean the folders are as the last search saw them, and that search found no
        // file.
        if (stamps == searched)
            return false;
        searched = std::move(stamps);
        const QString path = FindDayFile(nextDate(), folderOf(day.Path()));
        if (path.isEmpty())
            return false;
        nextDay.emplace(path);
    }
    TLogGrowth growth = nextDay->Look(analysis.Reading);
    switch (growth.Kind) {
    case TLogGrowth::TKind::ReadAnew:
        // Compared by calendar day: floor drops the time of day, so a start of 45001.3 matches a
        // next date of 45001.
        if (std::floor(growth.Day->StartDate) != nextDate()) {
            // A day's date goes by its second record: a first one dated otherwise waits for it.
            if (nextDay->DataLines() < 2)
                return false;
            step.End = TError(TxtMsgFollowNextDayMisdated, QFileInfo(nextDay->Path()).fileName());
            return false;
        }
        noteCutOff(*growth.Day, nextDay->Path(), step);
        analysis.AddNextDay(nextDay->Path(), std::move(*growth.Day));
        day = std::move(*nextDay);
        dayEmpty = false;
        nextDay.reset();
        // Cleared so that the new next day's search is not skipped because the same folders kept
        // their stamps.
        searched.clear();
        ++step.DaysAdded;
        return true;
    case TLogGrowth::TKind::Gone:
    case TLogGrowth::TKind::Emptied:
        // The candidate is dropped and the stamps cleared, so the next look searches the folders
        // again.
        nextDay.reset();
        searched.clear();
        return false;
    case TLogGrowth::TKind::TooLarge:
    case TLogGrowth::TKind::Failed:
        noteTrouble(growth, nextDay->Path(), step);
        return false;
    // Until its day is filed, the file is read from its start.
    case TLogGrowth::TKind::Appended:
    case TLogGrowth::TKind::Unchanged:
        return false;
    }
    return false;
}

TDateTime TLogFollower::nextDate() const
{
    const std::optional<TDateTime> named = DayFileNameDate(day.Path());
    // The name's date wins over the data: a file named for day 45000 gives 45001 even if its
    // records start elsewhere; without a name date, a first record at 45000.3 gives 45001.
    return std::floor(named ? *named : analysis.LastDay()->StartDate) + 1;
}

QStringList TLogFollower::nextDayFolders() const
{
    QStringList folders;
    for (const QString& folder : DayFileFolders(nextDate(), folderOf(day.Path()))) {
        // Each folder and its parent are taken, since the folder may not exist yet and would be
        // made in the parent; duplicates are kept out.
        for (const QString& path : {folder, folderOf(folder)}) {
            if (!folders.contains(path))
                folders << path;
        }
    }
    return folders;
}

void TLogFollower::noteCutOff(const TParsedDay& parsed, const QString& path, TFollowStep& step) const
{
    if (parsed.CutOff)
        step.CutOff = TReadNotice{path, parsed.CutOff->FileLine, parsed.CutOff->Channel};
}

void TLogFollower::noteTrouble(const TLogGrowth& growth, const QString& path, TFollowStep& step)
{
    if (growth.Kind == TLogGrowth::TKind::TooLarge)
        step.End = TError(TxtMsgFollowTooLarge, QFileInfo(path).fileName());
    else
        step.Failure = growth.Error;
}

QStringList TLogFollower::WatchedPaths() const
{
    QStringList paths{day.Path()};
    // Once a candidate file is found, its path replaces the folders, since no search runs until it
    // is dropped.
    if (nextDay)
        paths << nextDay->Path();
    else
        paths << nextDayFolders();
    return paths;
}
