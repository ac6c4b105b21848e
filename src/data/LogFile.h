// Reading the controller's daily log files: lines, header check, file date and the records of one day.
#pragma once

#include "Channel.h"
#include "DateTime.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class TDay;

/// How much the log files gave for a channel; only ever decreases while lines are parsed.
enum TDataState : std::uint8_t
{
    dsValues = 0,
    dsError = 1,
    dsEmpty = 2,
    dsNone = 3
};

/// The data lines of a log file, as views into the file's bytes. Data lines are read byte by byte: every byte that
/// matters in them is ASCII, so they read the same in Windows-1252 and UTF-8.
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

    const std::vector<std::string_view>& Lines() const { return lines; }
    std::size_t Count() const { return lines.size(); }
    bool IsEmpty() const { return lines.empty(); }
    std::string_view operator[](std::size_t i) const { return lines[i]; }
    /// Drops the first line and gives it back.
    std::string_view TakeFirst();

private:
    QByteArray text;
    std::vector<std::string_view> lines;
};

/// What the headers of an analysis' files say about the columns.
struct TColumnUnits
{
    /// Unit text per channel; never reset between the files of one analysis.
    std::array<QString, ChannelCount> Units;
    /// The current file gives power in watts.
    bool PowerInWatts = false;

    TColumnUnits();
};

/// The bytes of a log file.
QByteArray ReadLogFile(const QString& path);

/// Splits a log file's bytes: gives back its header line (decoded) and leaves the data lines in `lines`.
QString SplitLogLines(QByteArray bytes, TLogLines& lines);

/// Reads a log file: gives back its header line (decoded) and leaves the data lines in `lines`.
QString ReadLogLines(const QString& path, TLogLines& lines);

/// The file's first line is empty (a byte order mark does not count).
bool StartsWithEmptyLine(QByteArrayView bytes);

/// Checks the fourteen header fields; sets the timestamp style, the units and the watt flag on the way.
bool CheckHeader(TColumnUnits& columns, const QString& header);

/// The date of the day the data lines cover.
TDateTime GetFileDate(const TLogLines& lines);

/// Turns the data lines into the day's points, states and totals. A value that is not a number ends the reading
/// silently; what was read before it stays.
void ParseLines(TDay& day, const TLogLines& lines, bool powerInWatts);

/// Reads one data line into the day.
void ParseLine(TDay& day, std::string_view line);
