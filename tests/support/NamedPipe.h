// A named pipe where a file is expected, and a deadline for the work that must refuse it: a reader that opens a pipe
// waits for a writer without end, so the test would hang instead of failing.
#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline bool MakeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

/// Runs the work on this thread (widgets need it) and fails the test if it has not returned within the deadline. The
/// pipe's writing end, if there is a pipe, is then opened and closed again until the work returns, so that a blocked
/// reader sees the end of the pipe and the test goes on.
template <typename TWork>
void ExpectDoneWithin(std::chrono::milliseconds deadline, TWork&& work, const QString& pipe = QString())
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool late = false;
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, deadline, [&] { return done; }))
            return;
        late = true;
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            if (const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
                ::close(writer);
        }
    });
    work();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watch.join();
    EXPECT_FALSE(late) << "still busy after " << deadline.count() << " ms " << qPrintable(pipe);
}
