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

/// Prepares the files of a list in the background, a thread per core, lowest index first. Only what a file says by
/// itself is read there (see TFileReader::Prepare); whatever depends on the files before it stays with the caller.
class TReadAhead
{
public:
    explicit TReadAhead(const QStringList& paths);
    /// Waits for the files being read; the others are not started.
    ~TReadAhead();
    TReadAhead(const TReadAhead&) = delete;
    TReadAhead& operator=(const TReadAhead&) = delete;

    /// The next file of the list, once it is prepared, if `path` is that file; nothing otherwise.
    std::optional<TPreparedFile> Take(const QString& path);

private:
    struct TSlot
    {
        std::unique_ptr<TPreparedFile> File;
        std::exception_ptr Failure;
    };

    void work();

    const QStringList paths;
    std::mutex mutex;
    std::condition_variable prepared;
    std::vector<TSlot> results;
    qsizetype nextToStart = 0;
    qsizetype nextToTake = 0;
    bool stopping = false;
    std::vector<std::jthread> workers;
};
