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

bool isLineEnd(char byte)
{
    return byte == '\n' || byte == '\r';
}

// The length of the text up to and including its last line end, where none stands before `from`: `before` when
// there is none from there on.
qsizetype completeLength(QByteArrayView bytes, qsizetype from, qsizetype before)
{
    for (qsizetype length = bytes.size(); length > from; --length) {
        if (isLineEnd(bytes[length - 1]))
            return length;
    }
    return before;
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

bool readsAs(QFile& file, qint64 at, QByteArrayView expected)
{
    return expected.isEmpty() || (file.seek(at) && file.read(expected.size()) == expected);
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
    const bool firstOrBack = gone || !seen;
    bool fromStart = firstOrBack || !seen->SameFile(now) || now.Size < consumed + held.size();
    gone = false;
    seen = now;
    if (now.Size > MaxLogFileSize)
        return {.Kind = TLogGrowth::TKind::TooLarge};
    if (!fromStart && reading && reading->Ended)
        return {};
    if (std::optional<TLogGrowth> failure = readMore(fromStart))
        return *failure;
    const bool rewritten = fromStart && !firstOrBack && hadRecords;
    TLogGrowth growth = established() ? readAppended() : readAnew(context, fromStart);
    growth.Rewritten = rewritten;
    return growth;
}

void TGrowingLog::restart()
{
    reading.reset();
    consumed = 0;
    lineEnds = 0;
    consumedTail.clear();
    held.clear();
    heldScanned = 0;
    heldComplete = 0;
}

bool TGrowingLog::heldStillThere(QFile& file) const
{
    const qint64 start = consumed;
    // Before the day is established the file's first bytes tell a file written anew, its header above all.
    return (established() || readsAs(file, start, QByteArrayView(held).first(std::min(held.size(), tailLength)))) &&
           readsAs(file, start + held.size() - std::min(held.size(), tailLength),
                   QByteArrayView(held).last(std::min(held.size(), tailLength)));
}

std::optional<TLogGrowth> TGrowingLog::readMore(bool& fromStart)
{
    QFile file;
    const TOpening opening = OpenRegularFile(path, file);
    if (opening == TOpening::Missing) {
        gone = true;
        seen.reset();
        return TLogGrowth{.Kind = TLogGrowth::TKind::Gone};
    }
    if (opening != TOpening::Opened)
        return TLogGrowth{.Kind = TLogGrowth::TKind::Failed,
                          .Error = TError(TxtMsgOpenFileError, QFileInfo(path).fileName())};
    if (!fromStart && !readsAs(file, consumed - consumedTail.size(), consumedTail))
        fromStart = true;
    if (!fromStart && !heldStillThere(file)) {
        // A line without its end that was written anew in place is read again, and so is all of a day not yet
        // established.
        if (established()) {
            held.clear();
            heldScanned = 0;
        } else {
            fromStart = true;
        }
    }
    if (fromStart)
        restart();
    const qint64 from = consumed + held.size();
    if (!file.seek(from))
        return TLogGrowth{.Kind = TLogGrowth::TKind::Failed,
                          .Error = TError(TxtMsgOpenFileError, QFileInfo(path).fileName())};
    // Up to the size the look saw; what came since, the next look reads.
    held += file.read(std::max<qint64>(0, seen->Size - from));
    return std::nullopt;
}

TLogGrowth TGrowingLog::noRecords()
{
    reading.reset();
    if (!hadRecords)
        return {};
    hadRecords = false;
    return {.Kind = TLogGrowth::TKind::Emptied};
}

TLogGrowth TGrowingLog::readAnew(TReadingContext& context, bool fromStart)
{
    const qsizetype complete = completeLength(held, heldScanned, heldComplete);
    heldScanned = held.size();
    if (!fromStart) {
        // Only a line that is not empty changes what the file reads as.
        const QByteArrayView added = QByteArrayView(held).sliced(heldComplete, complete - heldComplete);
        if (std::all_of(added.begin(), added.end(), isLineEnd)) {
            heldComplete = complete;
            return {};
        }
    }
    heldComplete = complete;
    if (complete == 0)
        return noRecords();
    try {
        TLogLines lines;
        const QString header = SplitLogLines(held.first(complete), lines);
        // The header alone: the first record is still to come.
        if (lines.IsEmpty())
            return noRecords();
        CheckHeader(context, header);
        reading.emplace(GetFileDate(lines, context.Style), context.Style, context.PowerInWatts);
        TParsedDay day = reader.Read(*reading, lines.Lines());
        if (day.CutOff)
            day.CutOff->FileLine = lines.FileLineNumber(day.CutOff->DataLine);
        hadRecords = true;
        if (established()) {
            // From now on only what comes after the complete lines is read.
            consumed = complete;
            lineEnds = lineEndCount(QByteArrayView(held).first(complete));
            consumedTail = held.sliced(complete - std::min(complete, tailLength), std::min(complete, tailLength));
            held.remove(0, complete);
            heldScanned = held.size();
            heldComplete = 0;
        }
        return {.Kind = TLogGrowth::TKind::ReadAnew, .Day = std::move(day)};
    } catch (const TError& error) {
        // Nothing but empty lines yet.
        if (error.Entry() == TxtMsgNoMeasuredValues)
            return noRecords();
        reading.reset();
        return {.Kind = TLogGrowth::TKind::Failed, .Error = NamingFile(error, path)};
    }
}

TLogGrowth TGrowingLog::readAppended()
{
    // The LF of a CR LF whose CR ended what was read ends no further line.
    if (consumedTail.endsWith('\r') && held.startsWith('\n')) {
        held.remove(0, 1);
        heldScanned = std::max<qsizetype>(0, heldScanned - 1);
        ++consumed;
        consumedTail = consumedTail.right(tailLength - 1) + '\n';
    }
    // A line without its end waits for it; what of it was read stays read.
    const qsizetype complete = completeLength(held, heldScanned, 0);
    heldScanned = held.size();
    if (complete == 0)
        return {};
    QByteArray bytes = held.first(complete);
    held.remove(0, complete);
    heldScanned = held.size();
    const std::size_t lineEndsBefore = lineEnds;
    consumed += complete;
    lineEnds += lineEndCount(bytes);
    consumedTail = (consumedTail + bytes).right(tailLength);
    const TLogLines lines(std::move(bytes));
    if (lines.IsEmpty())
        return {};
    TParsedDay day = reader.Read(*reading, lines.Lines());
    if (day.CutOff)
        day.CutOff->FileLine = lineEndsBefore + lines.FileLineNumber(day.CutOff->DataLine);
    return {.Kind = TLogGrowth::TKind::Appended, .Day = std::move(day)};
}
