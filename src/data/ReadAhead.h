// Reading the files of a range on all cores while the analysis files their days one by one, in order.
#pragma once

#include "LogFile.h"

#include <QStringList>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// Prepares the files of a list on all cores, lowest index first: in a thread for every core but one, and in the
/// caller's thread while it waits for a file. Only what a file says by itself is read ahead (see
/// TFileReader::Prepare); whatever depends on the files before it stays with the caller.
class TReadAhead
{
public:
    explicit TReadAhead(const QStringList& paths);
    /// Waits for the files being read; the others are not started.
    ~TReadAhead();
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    /// The next file of the list if `path` is that file, once it is prepared, meanwhile reading files ahead with
    /// the caller's reader; nothing if `path` is another file.
    std::optional<TPreparedFile> Take(const QString& path, TFileReader& reader);

private:
    struct TSlot
    {
        std::unique_ptr<TPreparedFile> File;
        std::exception_ptr Failure;
    };

    void work();
    /// Prepares the next file not started yet, if there is one; the lock is let go meanwhile.
    bool prepareNext(std::unique_lock<std::mutex>& lock, TFileReader& reader);

    const QStringList paths;
    std::mutex mutex;
    std::condition_variable prepared;
    std::vector<TSlot> results;
    qsizetype nextToStart = 0;
    qsizetype nextToTake = 0;
    /// The file Take waits for, if it waits.
    qsizetype awaited = -1;
    bool stopping = false;
    std::vector<std::jthread> workers;
};
