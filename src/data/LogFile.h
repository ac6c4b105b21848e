// Reading the controller's daily log files: lines, header check, file date, and a file read as far as it can be
// without the files before it.
#pragma once

#include "Channel.h"
#include "DateTime.h"
#include "DayReader.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The lines of a log file, as views into the file's bytes. Data lines are read byte by byte: every byte that matters
/// in them is ASCII, so they read the same in Windows-1252 and UTF-8.
class TLogLines
{
public:
    TLogLines() = default;
    TLogLines(TLogLines&&) = default;
    TLogLines& operator=(TLogLines&&) = default;
    TLogLines(const TLogLines&) = delete;
    TLogLines& operator=(const TLogLines&) = delete;

    /// Splits the text at CR LF, LF or CR and keeps the lines that are not empty.
    explicit TLogLines(QByteArray text);
    /// The same for another text, keeping the memory of the line list.
    void Assign(QByteArray text);
    /// Gives the text back, for its memory, and leaves no line.
    QByteArray TakeText();

    std::span<const std::string_view> Lines() const { return std::span(lines).subspan(first); }
    std::size_t Count() const { return lines.size() - first; }
    bool IsEmpty() const { return Count() == 0; }
    std::string_view operator[](std::size_t i) const { return lines[first + i]; }
    /// Drops the first line and gives it back.
    std::string_view TakeFirst() { return lines[first++]; }
    /// The number in the file, counted from 1, of line `i`: empty lines count here.
    std::size_t FileLineNumber(std::size_t i) const;

private:
    QByteArray text;
    std::vector<std::string_view> lines;
    std::size_t first = 0;
};

/// What reading carries from one file of an analysis to the next.
struct TReadingContext
{
    /// Set by every header that names one and kept for the files after it. Until a header names one, a load reads
    /// year-first, the way the daily files' names are written.
    TTimestampStyle Style = tsYearFirst;
    /// Unit text per channel; headers overwrite them column by column, and nothing resets them.
    std::array<QString, ChannelCount> Units = DefaultUnits();
    /// The current file gives power in watts.
    bool PowerInWatts = false;

    static std::array<QString, ChannelCount> DefaultUnits();
};

/// A day of one record a second stays under 10 MB: a file above this is no logger's day, and reading it would take
/// some four bytes of memory for each of its bytes.
constexpr qint64 MaxLogFileSize = 16 * 1024 * 1024;

/// The bytes of a log file; raises the opening error, or the error of a file above MaxLogFileSize, with the file's
/// name.
QByteArray ReadLogFile(const QString& path);

/// Splits a log file's bytes: gives back its header line (decoded) and leaves the data lines in `lines`.
QString SplitLogLines(QByteArray bytes, TLogLines& lines);

/// Reads a log file: gives back its header line (decoded) and leaves the data lines in `lines`.
QString ReadLogLines(const QString& path, TLogLines& lines);

/// Checks the fourteen header fields; sets the timestamp style, the units and the watt flag on the way. Raises when
/// the header has no separator at all.
bool CheckHeader(TReadingContext& context, const QString& header);

/// The date of the day the data lines cover.
TDateTime GetFileDate(const TLogLines& lines, TTimestampStyle style);

/// A log file read as far as it can be without the files before it in a load: its lines and, when its header names
/// the timestamp style, its date and its day too. Plain data, so that any thread can make it.
struct TPreparedFile
{
    enum class TFailure
    {
        None,
        Missing,
        Unreadable,
        /// Above MaxLogFileSize; not read.
        TooLarge
    };

    /// The day read in the given style and watt flag.
    struct TBody
    {
        TTimestampStyle Style;
        bool PowerInWatts;
        /// None when the date cannot be read, for the reason DateFailure names.
        std::optional<TDateTime> Date;
        TTextEntry DateFailure;
        TParsedDay Day;
    };

    QString Path;
    TFailure Failure = TFailure::None;
    /// The file holds not a single byte.
    bool Empty = false;
    bool StartsWithEmptyLine = false;
    /// The first line that is not empty, decoded; none when there is none.
    std::optional<QString> Header;
    /// The data lines until the body is read.
    TLogLines Lines;
    std::optional<TBody> Body;
};

/// Reads log files one after the other. Keeps the memory it reads into from one file to the next: one per thread.
class TFileReader
{
public:
    TPreparedFile Prepare(const QString& path);
    /// Reads the date and the day of a prepared file, which has a header, in the given style and watt flag, and lets
    /// its lines go.
    void ReadBody(TPreparedFile& file, TTimestampStyle style, bool powerInWatts);

private:
    QByteArray bytes;
    TLogLines lines;
    TDayReader days;
};
