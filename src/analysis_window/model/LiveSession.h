// Following the last day of a window's analysis while its logger writes it: the follower and its watch, and what the
// status bar says of it.
#pragma once

#include "LogFollower.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TFileWatch;

class TLiveSession : public QObject
{
    Q_OBJECT

public:
    explicit TLiveSession(const TLanguage& language);
    ~TLiveSession() override;

    bool IsOn() const { return Follower != nullptr; }
    /// Follows the last day of `analysis`, which outlives the session's following: `look` is run once a second and
    /// when the system tells of a change to the followed files, and once at once.
    void Start(TLogAnalysis& analysis, std::function<void()> look);
    /// Stops following, as the user asked; nothing is said of it.
    void Stop();
    /// One look at the followed files. A step that ends following stops it before it is told, with liveEnded, and the
    /// status says so until following is switched again or Forget is called.
    TFollowStep Look();
    /// No status left of a following that ended: the analysis is gone.
    void Forget() { EndedFile.reset(); }

    TLogFollower::TFileState FileState() const { return Follower->FileState(); }
    /// The name of the file followed.
    QString FileName() const;
    /// For the status bar: while following the day `followed`, that the window is live, with the time of the newest
    /// record (and its day when `followed` is not `today`), or that the file is gone or holds no record; once
    /// following ended by itself, that it ended; else empty.
    QString Status(TDateTime followed, TDateTime newest, TDateTime today) const;

signals:
    /// Following started or stopped, or what Status says changed.
    void liveChanged();
    /// Following met something to tell in the status bar: a value that ended the reading, a file that does not read,
    /// a file read anew.
    void liveNotice(const QString& notice);
    /// Following ended by itself, for this reason: told once, after it stopped looking at the files.
    void liveEnded(const TError& reason);

private:
    const TLanguage& Language;
    std::unique_ptr<TLogFollower> Follower;
    /// Stays when following stops, since the watch may be what called for the look that stopped it.
    std::unique_ptr<TFileWatch> Watch;
    /// The file whose following ended by itself.
    std::optional<QString> EndedFile;
};
