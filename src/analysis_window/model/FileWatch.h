// What makes a window follow its files: a look once a second, and one at once when the system tells of a change.
#pragma once

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

#include <functional>

/// Runs a look at files once a second, and at once when the system tells of a change to one of the watched paths;
/// network file systems tell of none, and the second's look finds their changes.
class TFileWatch
{
public:
    explicit TFileWatch(std::function<void()> look);
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

    /// The files and folders whose changes call for a look at once.
    void Watch(const QStringList& paths);
    /// No further look.
    void Stop();

private:
    std::function<void()> look;
    QTimer everySecond;
    /// The system tells of every write: the notices that come together make one look.
    QTimer soon;
    QFileSystemWatcher watcher;
};
