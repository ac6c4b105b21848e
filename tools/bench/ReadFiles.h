// Reading a list of log files as a range load reads them, for the reading benchmarks.
#pragma once

#include "LogFile.h"
#include "ReadAhead.h"

#include <QFileInfo>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <optional>

/// Reads every file each iteration: one by one on this thread, as far as each file's own header allows, or read ahead
/// on all cores. Counts the bytes read.
inline void ReadFiles(benchmark::State& state, const QStringList& files, bool readAhead)
{
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();

    TFileReader reader;
    for (auto _ : state) {
        std::optional<TReadAhead> ahead;
        if (readAhead)
            ahead.emplace(files);
        for (const QString& file : files) {
            const TPreparedFile prepared = ahead ? ahead->TakeNext(reader) : reader.Prepare(file);
            if (!prepared.Body || !prepared.Body->Date)
                state.SkipWithError("a file was not read whole");
            benchmark::DoNotOptimize(prepared.Body->Day.VolumeSum);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = double(files.size());
    state.counters["MB"] = double(bytes) / 1e6;
}
