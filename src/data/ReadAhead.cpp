#include "ReadAhead.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

// Enough to keep a core busy while the caller files a day, without holding many days' data at once.
constexpr int FilesAheadPerCore = 4;

int coreCount()
{
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace

TReadAhead::TReadAhead(const QStringList& paths)
    : paths(paths), reach(FilesAheadPerCore * coreCount()), results(std::size_t(paths.size()))
{
    const qsizetype threadCount = std::min<qsizetype>(std::max(1, coreCount() - 1), paths.size());
    try {
        for (qsizetype i = 0; i < threadCount; ++i)
            workers.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to spare: the caller reads every file itself, and the threads that did start stop now rather
        // than read the whole list.
        stopWorkers();
        stopping = false;
    }
}

TReadAhead::~TReadAhead()
{
    stopWorkers();
}

void TReadAhead::stopWorkers()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
}

void TReadAhead::work()
{
    TFileReader reader;
    std::unique_lock lock(mutex);
    while (!stopping && nextToStart < paths.size()) {
        if (!prepareNext(lock, reader))
            changed.wait(lock, [this] { return stopping || withinReach(); });
    }
}

bool TReadAhead::withinReach() const
{
    return nextToStart < paths.size() && nextToStart < nextToTake + reach;
}

bool TReadAhead::prepareNext(std::unique_lock<std::mutex>& lock, TFileReader& reader)
{
    if (!withinReach())
        return false;
    const qsizetype index = nextToStart++;
    lock.unlock();
    TSlot slot;
    try {
        slot.File = std::make_unique<TPreparedFile>(reader.Prepare(paths[index]));
    } catch (...) {
        slot.Failure = std::current_exception();
    }
    lock.lock();
    results[std::size_t(index)] = std::move(slot);
    changed.notify_all();
    return true;
}

TPreparedFile TReadAhead::TakeNext(TFileReader& reader)
{
    std::unique_lock lock(mutex);
    Q_ASSERT(nextToTake < paths.size());
    TSlot& slot = results[std::size_t(nextToTake)];
    // Rather than wait, read the next files; the one asked for is among them once no file before it is left.
    while (!slot.File && !slot.Failure && prepareNext(lock, reader)) {
    }
    changed.wait(lock, [&slot] { return slot.File || slot.Failure; });
    ++nextToTake;
    // Room for one more file ahead.
    changed.notify_all();
    TSlot taken = std::exchange(slot, {});
    lock.unlock();
    if (taken.Failure)
        std::rethrow_exception(taken.Failure);
    return std::move(*taken.File);
}
