#include "ReadAhead.h"

#include <algorithm>
#include <utility>

TReadAhead::TReadAhead(const QStringList& paths) : paths(paths), results(std::size_t(paths.size()))
{
    const int cores = std::max(1, int(std::thread::hardware_concurrency()));
    const qsizetype threadCount = std::min<qsizetype>(std::max(1, cores - 1), paths.size());
    for (qsizetype i = 0; i < threadCount; ++i)
        workers.emplace_back([this] { work(); });
}

TReadAhead::~TReadAhead()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    workers.clear(); // joins
}

void TReadAhead::work()
{
    TFileReader reader;
    std::unique_lock lock(mutex);
    while (!stopping && prepareNext(lock, reader)) {
    }
}

bool TReadAhead::prepareNext(std::unique_lock<std::mutex>& lock, TFileReader& reader)
{
    if (nextToStart == paths.size())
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
    // The taker sleeps only for the file it waits for.
    if (index == awaited)
        prepared.notify_one();
    return true;
}

std::optional<TPreparedFile> TReadAhead::Take(const QString& path, TFileReader& reader)
{
    std::unique_lock lock(mutex);
    if (nextToTake == paths.size() || paths[nextToTake] != path)
        return std::nullopt;
    TSlot& slot = results[std::size_t(nextToTake)];
    // Rather than wait, read the next files; the one asked for is among them once no file before it is left.
    while (!slot.File && !slot.Failure && prepareNext(lock, reader)) {
    }
    awaited = nextToTake;
    prepared.wait(lock, [&slot] { return slot.File || slot.Failure; });
    awaited = -1;
    ++nextToTake;
    if (slot.Failure)
        std::rethrow_exception(slot.Failure);
    return std::move(*std::exchange(slot.File, nullptr));
}
