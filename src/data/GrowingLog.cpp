#include "GrowingLog.h"

#include "FileFailure.h"
#include "RegularFile.h"
#include "SystemPath.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace {

// The length of the text up to and including its last line end: what is complete of it.
qsizetype completeLength(QByteArrayView bytes)
{
    for (qsizetype length = bytes.size(); length > 0; --length) {
        if (bytes[length - 1] == '\n' || bytes[length - 1] == '\r')
            return length;
    }
    return 0;
}

// As many of the last bytes read as tell a file written anew from one that grew: a record and more.
constexpr qsizetype tailLength = 128;

// Each LF ends a line, and each CR that no LF follows.
std::size_t lineEndCount(QByteArrayView bytes)
{
    std::size_t count = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        count += bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
    return count;
}

} // namespace

bool TGrowingLog::TStamp::operator==(const TStamp& other) const
{
    return SameFile(other) && Size == other.Size && Modified.tv_sec == other.Modified.tv_sec &&
           Modified.tv_nsec == other.Modified.tv_nsec;
}

TGrowingLog::TGrowingLog(QString path) : path(std::move(path)) {}

TLogGrowth TGrowingLog::Look(TReadingContext& context)
{
    struct stat status;
    if (::stat(PathToSystem(path).constData(), &status) != 0) {
        seen.reset();
        if (gone)
            return {};
        gone = true;
        return {.Kind = TLogGrowth::TKind::Gone};
    }
    const TStamp now{status.st_dev, status.st_ino, qint64(status.st_size), status.st_mtim};
    // What a poll of a file that did not change costs: the look above.
    if (seen && *seen == now)
        return {};
    const bool readFromStart = gone || !seen || !seen->SameFile(now) || now.Size < consumed || !reading;
    gone = false;
    seen = now;
    if (now.Size > MaxLogFileSize)
        return {.Kind = TLogGrowth::TKind::TooLarge};
    if (!readFromStart && reading->Ended)
        return {};
    if (readFromStart || reading->LinesRead < 2) {
        restart();
        return readAnew(context);
    }
    return readAppended(context);
}

void TGrowingLog::restart()
{
    reading.reset();
    consumed = 0;
    lineEnds = 0;
    tail.clear();
}

void TGrowingLog::consume(QByteArrayView bytes)
{
    consumed += bytes.size();
    lineEnds += lineEndCount(bytes);
    tail = (tail + bytes.toByteArray()).right(tailLength);
}

std::optional<TLogGrowth> TGrowingLog::readBytes(qint64 from, QByteArray& bytes)
{
    QFile file;
    const TOpening opening = OpenRegularFile(path, file);
    if (opening == TOpening::Missing) {
        gone = true;
        seen.reset();
        return TLogGrowth{.Kind = TLogGrowth::TKind::Gone};
    }
    if (opening != TOpening::Opened || !file.seek(from))
        return TLogGrowth{.Kind = TLogGrowth::TKind::Failed,
                          .Error = TError(TxtMsgOpenFileError, QFileInfo(path).fileName())};
    // Up to the size the look saw; what came since, the next look reads.
    bytes = file.read(std::max<qint64>(0, seen->Size - from));
    return std::nullopt;
}

TLogGrowth TGrowingLog::readAnew(TReadingContext& context)
{
    QByteArray bytes;
    if (std::optional<TLogGrowth> failure = readBytes(0, bytes))
        return *failure;
    bytes.truncate(completeLength(bytes));
    const QByteArray complete = bytes;
    try {
        TLogLines lines;
        const QString header = SplitLogLines(std::move(bytes), lines);
        // The header alone: the first record is still to come.
        if (lines.IsEmpty())
            return {};
        CheckHeader(context, header);
        reading.emplace(GetFileDate(lines, context.Style), context.Style, context.PowerInWatts);
        TParsedDay day = reader.Read(*reading, lines.Lines());
        if (day.CutOff)
            day.CutOff->FileLine = lines.FileLineNumber(day.CutOff->DataLine);
        consume(complete);
        return {.Kind = TLogGrowth::TKind::ReadAnew, .Day = std::move(day)};
    } catch (const TError& error) {
        reading.reset();
        // Nothing but empty lines yet.
        if (error.Entry() == TxtMsgNoMeasuredValues)
            return {};
        return {.Kind = TLogGrowth::TKind::Failed, .Error = NamingFile(error, path)};
    }
}

TLogGrowth TGrowingLog::readAppended(TReadingContext& context)
{
    QByteArray bytes;
    if (std::optional<TLogGrowth> failure = readBytes(consumed - tail.size(), bytes))
        return *failure;
    // Written anew in place: as long as before, or longer.
    if (!bytes.startsWith(tail)) {
        restart();
        return readAnew(context);
    }
    bytes.remove(0, tail.size());
    // The LF of a CR LF whose CR ended what was read ends no further line.
    if (tail.endsWith('\r') && bytes.startsWith('\n')) {
        bytes.remove(0, 1);
        ++consumed;
        tail = tail.right(tailLength - 1) + '\n';
    }
    // A line without its end waits for it.
    bytes.truncate(completeLength(bytes));
    if (bytes.isEmpty())
        return {};
    const std::size_t lineEndsBefore = lineEnds;
    consume(bytes);
    const TLogLines lines(std::move(bytes));
    if (lines.IsEmpty())
        return {};
    TParsedDay day = reader.Read(*reading, lines.Lines());
    if (day.CutOff)
        day.CutOff->FileLine = lineEndsBefore + lines.FileLineNumber(day.CutOff->DataLine);
    return {.Kind = TLogGrowth::TKind::Appended, .Day = std::move(day)};
}
