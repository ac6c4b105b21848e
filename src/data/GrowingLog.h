// A day's log file that its logger still writes: read piece by piece as it grows, each piece on from where the
// reading of the file before it stood.
#pragma once

#include "DayReader.h"
#include "Error.h"
#include "LogFile.h"

#include <QString>

#include <ctime>
#include <optional>
#include <sys/types.h>

class QFile;

/// What one look at a growing log file found.
struct TLogGrowth
{
    enum class TKind
    {
        /// Nothing to read: the file is as the last look saw it, or only a line without its end came.
        Unchanged,
        /// Complete lines came after those read: Day holds their points.
        Appended,
        /// The file was read from its start: at the first look, and when it shrank, was replaced or came back.
        /// Day holds the whole day.
        ReadAnew,
        /// The file that held records holds none now: it was emptied, or replaced by one without records yet.
        Emptied,
        /// The file is gone; nothing of what was read is taken back.
        Gone,
        /// The file is above MaxLogFileSize and was not read.
        TooLarge,
        /// The file does not read as a log file now; Error says why. A later change reads it anew.
        Failed
    };
    TKind Kind = TKind::Unchanged;
    /// The points, with the totals, data states and last record of all lines read, and a cut-off's file line.
    std::optional<TParsedDay> Day = std::nullopt;
    std::optional<TError> Error = std::nullopt;
    /// Read anew because the file that was read shrank, was replaced or was written anew in place.
    bool Rewritten = false;
};

/// Reads only what was added to the file since the last look, as the lines of the whole file would read: the header
/// is checked once, and the timestamp style, the spacing of the records, the order rule, the totals and a value that
/// ended the reading carry on. A line without its line end waits for it, and only what is added to it is read later.
/// Until two data lines are read, the file is read from its start: its date and first record go by the second line;
/// what is added meanwhile is read once and kept, and only a new line that is not empty calls for that reading. So is
/// a file that shrank, was replaced, or was written anew in place (the last bytes read are not what they were).
class TGrowingLog
{
public:
    explicit TGrowingLog(QString path);

    const QString& Path() const { return path; }
    /// Looks at the file's size, modification time and identity, and reads what changed. A file read from its start
    /// has its header checked in `context`, as a file of a range has.
    TLogGrowth Look(TReadingContext& context);
    /// The data lines read so far.
    std::size_t DataLines() const { return reading ? reading->LinesRead : 0; }
    bool IsGone() const { return gone; }

private:
    /// What a look saw of the file, without reading it.
    struct TStamp
    {
        dev_t Device;
        ino_t Inode;
        qint64 Size;
        timespec Modified;

        bool SameFile(const TStamp& other) const { return Device == other.Device && Inode == other.Inode; }
        bool operator==(const TStamp& other) const;
    };

    /// Reads what the file holds beyond what was read into `held`, all of it `fromStart`, which it sets when the bytes
    /// read before are no longer there; a look's result when the file cannot be read.
    std::optional<TLogGrowth> readMore(bool& fromStart);
    /// Whether the bytes held are still in the file where they were read.
    bool heldStillThere(QFile& file) const;
    /// Reads `held`, the file from its start, as far as its lines are complete: at once when it was read `fromStart`,
    /// else when a line that is not empty came.
    TLogGrowth readAnew(TReadingContext& context, bool fromStart);
    /// Reads the complete lines that came after those read.
    TLogGrowth readAppended();
    /// The file holds no record: told once when it held records before.
    TLogGrowth noRecords();
    /// Forgets what was read: the next look reads from the start.
    void restart();
    /// The read lines reach to the end of the file's records: a day that is read anew from its start now.
    bool established() const { return reading && reading->LinesRead >= 2; }

    QString path;
    std::optional<TStamp> seen;
    bool gone = false;
    /// The file held records when last read.
    bool hadRecords = false;
    std::optional<TDayReading> reading;
    /// The bytes of the complete lines read, once the day is established; before, nothing.
    qint64 consumed = 0;
    /// The line ends among them, counted as TLogLines::FileLineNumber counts.
    std::size_t lineEnds = 0;
    /// The last of them, which must still be there when more is read.
    QByteArray consumedTail;
    /// The bytes read after `consumed`: a line without its end, or before the day is established, the whole file.
    QByteArray held;
    /// How much of `held` was searched for line ends, and before the day is established, how much of it the last
    /// reading took: up to its last line end.
    qsizetype heldScanned = 0;
    qsizetype heldComplete = 0;
    TDayReader reader;
};
