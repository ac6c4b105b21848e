/*
 * Loads a range of daily log files into one analysis, reporting progress and per-file failures.
 * LoadLogs passes a single chosen file to loadDay; otherwise it checks that both ends exist, scans
 * the range, prepares the first file to build the analysis, then adds each further file in range
 * order. TFurtherFiles either takes files read ahead by other threads or reads each when its turn
 * comes. A file's failure is recorded and loading continues; the progress callback can stop the
 * load, and a stopped or empty load returns no analysis.
 */
#include "RangeLoader.h"

#include "ReadAhead.h"
#include "SystemPath.h"

#include <QDir>

TError NamingFile(const TError& error, const QString& path)
{
    // An error whose text already names the file is returned as is, so the name is not added
    // twice.
    if (error.Detail().contains(QFileInfo(path).fileName()))
        return error;
    const QString named = QDir::toNativeSeparators(path);
    // An error without a text entry stays internal, with the path appended to its detail.
    if (!error.Entry())
        return TError::Internal(error.Detail() + QStringLiteral("\n\n") + named);
    return TError(*error.Entry(), error.Detail().isEmpty() ? named : error.Detail() + QStringLiteral("\n\n") + named);
}

namespace {

// The files after the first one, read ahead on all cores or each when its turn comes.
class TFurtherFiles
{
public:
    TFurtherFiles(const QStringList& files, TRangeReading reading)
    {
        // With a single file there is nothing further to read ahead.
        if (reading == TRangeReading::AllCores && files.size() > 1)
            ahead.emplace(files.mid(1));
    }

    std::optional<TError> AddNext(TLogAnalysis& analysis, const QString& path)
    {
        if (!ahead)
            return analysis.AddFile(path);
        try {
            // The prepared file comes from the read-ahead, taken with this object's reader; a
            // raised TError becomes this file's failure instead of ending the load.
            return analysis.AddFile(FailingFileAlone(path, [&] { return ahead->TakeNext(reader); }));
        } catch (const TError& error) {
            return error;
        }
    }

private:
    std::optional<TReadAhead> ahead;
    TFileReader reader;
};

std::optional<TError> requireFile(const QString& path)
{
    if (IsRegularFile(path))
        return std::nullopt;
    return TError(TxtMsgOpenFileError, QDir::toNativeSeparators(path));
}

TRangeLoad loadDay(const QString& path, const TRangeProgressFunction& progress)
{
    TRangeLoad load;
    TRangeReport& report = load.Report;
    report.Range.Files = {path};
    try {
        load.Analysis = std::make_unique<TLogAnalysis>(path);
    } catch (const TError& error) {
        report.Failure = NamingFile(error, path);
        report.FailedFile = path;
        return load;
    }
    TDay* day = load.Analysis->LastDay();
    report.Range.FirstDate = report.Range.LastDate = day->StartDate;
    if (progress)
        progress({report.Range, 1, nullptr, day});
    return load;
}

} // namespace

TRangeLoad LoadLogs(const QString& firstPath, const QString& lastPath, const TRangeProgressFunction& progress,
                    TRangeReading reading)
{
    if (ChoosesOneFile(firstPath, lastPath))
        return loadDay(firstPath, progress);
    TRangeLoad load;
    TRangeReport& report = load.Report;
    for (const QString& path : {firstPath, lastPath}) {
        if ((report.Failure = requireFile(path))) {
            report.FailedFile = path;
            return load;
        }
    }
    try {
        report.Range = ScanFileRange(firstPath, lastPath);
    } catch (const TError& error) {
        report.Failure = error;
        return load;
    }
    const QStringList& files = report.Range.Files;
    std::unique_ptr<TLogAnalysis> analysis;
    TFileReader reader;
    std::optional<TPreparedFile> firstFile;
    try {
        firstFile = FailingFileAlone(files.front(), [&] { return reader.Prepare(files.front()); });
        analysis = std::make_unique<TLogAnalysis>(report.Range.FirstDate, report.Range.LastDate, unsigned(files.size()),
                                                  *firstFile);
    } catch (const TError& error) {
        report.Failure = NamingFile(error, files.front());
        report.FailedFile = files.front();
        return load;
    }
    // Records the failure of files[done - 1], so done = 1 reports the first file, then asks
    // progress whether to go on; the last day is passed only after a file added without failure.
    // Without a callback the load always goes on.
    const auto goesOn = [&](qsizetype done, const std::optional<TError>& failure) {
        if (failure)
            report.FileFailures.push_back({files[done - 1], *failure});
        return !progress || progress({report.Range, done, failure ? &report.FileFailures.back() : nullptr,
                                      done > 0 && !failure ? analysis->LastDay() : nullptr});
    };
    if (!goesOn(0, std::nullopt)) {
        report.Stopped = true;
        return load;
    }

    TFurtherFiles furtherFiles(files, reading);
    // The first file, already prepared, is added before the loop; each pass reports the previous
    // file's outcome before adding files[done].
    std::optional<TError> failure = analysis->AddFile(std::move(*firstFile));
    for (qsizetype done = 1; done < files.size(); ++done) {
        if (!goesOn(done, failure)) {
            report.Stopped = true;
            return load;
        }
        failure = furtherFiles.AddNext(*analysis, files[done]);
    }
    // Reports the last file; its answer is ignored since nothing is left to stop.
    goesOn(files.size(), failure);

    // When every file failed or gave no day, the load fails as a whole and hands back no analysis.
    if (analysis->GetDayCount() == 0) {
        report.Failure = TError(TxtMsgRangeWithoutValues);
        return load;
    }
    load.Analysis = std::move(analysis);
    return load;
}
