// Reading the files of a range on all cores while the analysis files their days one by one, in order.
#pragma once

#include "LogFile.h"

#include <QStringList>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// Prepares the files of a list on all cores, lowest index first: in a thread for every core but one, and in the
/// caller's thread while it waits for a file. Only what a file says by itself is read ahead (see
/// TFileReader::Prepare); whatever depends on the files before it stays with the caller. At most a few files per
/// core are read ahead of the one taken last, so that memory stays flat however long the list is.
class TReadAhead
{
public:
    explicit TReadAhead(const QStringList& paths);
    /// Waits for the files being read; the others are not started.
    ~TReadAhead();
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    /// The next file of the list, once it is prepared, meanwhile reading files ahead with the caller's reader. Raises
    /// what preparing it raised.
    TPreparedFile TakeNext(TFileReader& reader);

private:
    struct TSlot
    {
        std::unique_ptr<TPreparedFile> File;
        std::exception_ptr Failure;
    };

    void work();
    /// Prepares the next file not started yet if there is one within reach; the lock is let go meanwhile.
    bool prepareNext(std::unique_lock<std::mutex>& lock, TFileReader& reader);
    bool withinReach() const;
    void stopWorkers();

    const QStringList paths;
    const qsizetype reach;
    std::mutex mutex;
    /// A file was prepared, or there is room to read further ahead.
    std::condition_variable changed;
    std::vector<TSlot> results;
    qsizetype nextToStart = 0;
    qsizetype nextToTake = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};
