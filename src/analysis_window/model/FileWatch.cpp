/*
 * Calls the look function from a repeating one-second timer and from a zero-interval single-shot
 * timer that file system notices start. Watch keeps the watcher's paths equal to the list given.
 * Stop halts both timers and drops every path.
 */
#include "FileWatch.h"

#include <QFileInfo>

TFileWatch::TFileWatch(std::function<void()> look) : look(std::move(look))
{
    everySecond.setInterval(1000);
    soon.setSingleShot(true);
    soon.setInterval(0);
    QObject::connect(&everySecond, &QTimer::timeout, &everySecond, [this] { this->look(); });
    QObject::connect(&soon, &QTimer::timeout, &soon, [this] { this->look(); });
    // Each notice restarts the timer, so notices before it fires make one look.
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &soon, [this] { soon.start(); });
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, &soon, [this] { soon.start(); });
    everySecond.start();
}

void TFileWatch::Watch(const QStringList& paths)
{
    // Listed paths are compared with those already watched, and only the differences are removed
    // or added.
    const QStringList watched = watcher.files() + watcher.directories();
    QStringList gone, added;
    for (const QString& path : watched) {
        if (!paths.contains(path))
            gone << path;
    }
    for (const QString& path : paths) {
        // A file replaced by another one of its name is watched no more: it is added again.
        if (!watched.contains(path) && QFileInfo::exists(path))
            added << path;
    }
    if (!gone.isEmpty())
        watcher.removePaths(gone);
    if (!added.isEmpty())
        watcher.addPaths(added);
}

void TFileWatch::Stop()
{
    everySecond.stop();
    soon.stop();
    // An empty list removes every watched path.
    Watch({});
}
