#include "ReadAhead.h"

#include <algorithm>
#include <utility>

TReadAhead::TReadAhead(const QStringList& paths) : paths(paths), results(std::size_t(paths.size()))
{
    const auto threadCount = std::min<qsizetype>(std::max(1u, std::thread::hardware_concurrency()), paths.size());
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
    while (!stopping && nextToStart < paths.size()) {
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
        prepared.notify_all();
    }
}

std::optional<TPreparedFile> TReadAhead::Take(const QString& path)
{
    std::unique_lock lock(mutex);
    if (nextToTake == paths.size() || paths[nextToTake] != path)
        return std::nullopt;
    TSlot& slot = results[std::size_t(nextToTake)];
    prepared.wait(lock, [&slot] { return slot.File || slot.Failure; });
    ++nextToTake;
    if (slot.Failure)
        std::rethrow_exception(slot.Failure);
    return std::move(*std::exchange(slot.File, nullptr));
}
