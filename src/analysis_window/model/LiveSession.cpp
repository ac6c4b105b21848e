#include "LiveSession.h"

#include "DateTexts.h"
#include "FileWatch.h"

#include <QFileInfo>

#include <cmath>

TLiveSession::TLiveSession(const TLanguage& language) : Language(language) {}

TLiveSession::~TLiveSession() = default;

void TLiveSession::Start(TLogAnalysis& analysis, std::function<void()> look)
{
    EndedFile.reset();
    Follower = std::make_unique<TLogFollower>(analysis);
    Watch = std::make_unique<TFileWatch>(look);
    look();
    emit liveChanged();
}

void TLiveSession::Stop()
{
    EndedFile.reset();
    Follower.reset();
    if (Watch)
        Watch->Stop();
    emit liveChanged();
}

QString TLiveSession::FileName() const
{
    return QFileInfo(Follower->FilePath()).fileName();
}

TFollowStep TLiveSession::Look()
{
    const TLogFollower::TFileState stateBefore = Follower->FileState();
    TFollowStep step = Follower->Look();
    const QString file = FileName();
    if (step.End) {
        // Following ends before anything is told: the box that tells of the end runs an event loop, in which no
        // further look may come and nothing more of the file may be taken.
        Follower.reset();
        Watch->Stop();
        EndedFile = file;
    } else {
        Watch->Watch(Follower->WatchedPaths());
    }
    if (step.CutOff)
        emit liveNotice(step.CutOff->Message(Language));
    if (step.Failure)
        emit liveNotice(step.Failure->Message(Language).simplified());
    if (step.FileRewritten && Follower && Follower->FileState() == TLogFollower::TFileState::Present)
        emit liveNotice(Language.Text(TxtLiveFileReadAnew).arg(file));
    if (step.DayGrew || step.DaysAdded > 0 || step.End || (Follower && stateBefore != Follower->FileState()))
        emit liveChanged();
    if (step.End)
        emit liveEnded(*step.End);
    return step;
}

QString TLiveSession::Status(TDateTime followed, TDateTime newest, TDateTime today) const
{
    if (!Follower)
        return EndedFile ? Language.Text(TxtLiveEnded).arg(*EndedFile) : QString();
    switch (Follower->FileState()) {
    case TLogFollower::TFileState::Gone:
        return Language.Text(TxtLiveFileGone).arg(FileName());
    case TLogFollower::TFileState::Empty:
        return Language.Text(TxtLiveFileEmpty).arg(FileName());
    case TLogFollower::TFileState::Present:
        break;
    }
    // A day that is not today is named, so that nobody takes it for today's.
    if (std::floor(followed) != std::floor(today))
        return Language.Text(TxtLiveDayLastRecord).arg(NumericDateText(newest), TimeText(newest));
    return Language.Text(TxtLiveLastRecord).arg(TimeText(newest));
}
