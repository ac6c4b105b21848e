// Building log files and days for the tests.
#pragma once

#include "Chart.h"
#include "Day.h"
#include "LogFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

// The two headers differ only in their first column, which a file's header uses to say whether its
// timestamps put the day first or the year first.
inline const QByteArray DayFirstHeader = "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";
inline const QByteArray YearFirstHeader = "DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";

/// A data line with the given fields set and the other columns empty.
inline QByteArray Record(const QByteArray& timestamp, std::initializer_list<std::pair<TChannel, QByteArray>> fields)
{
    // One slot per channel column, each empty until `fields` sets it. Every channel given must be
    // below ColumnChannelCount, as it indexes this array directly.
    QByteArray values[ColumnChannelCount];
    for (const auto& [channel, text] : fields)
        values[channel] = text;
    QByteArray line = timestamp;
    // Each column gets a leading ';', so a line always has one separator per column. With three
    // columns and only the second set, it would read "t;;x;".
    for (const QByteArray& value : values)
        line += ';' + value;
    return line;
}

inline QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    QByteArray text;
    // Every line ends in CR LF, the last one included.
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // This is true only when the file opened and every byte went out, so a short write counts as
    // failure. WriteOnly truncates any earlier content.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/// Two charts and a day of 2008-05-15 parsed from data lines.
struct ParsedDay
{
    TChart values;
    TChart outputs;
    std::unique_ptr<TDay> day;

    // The day is dated 15 May 2008 whatever the lines say. It points at the two chart members,
    // which are constructed before it because they are declared first.
    explicit ParsedDay(const QByteArray& dataLines, bool powerInWatts = false)
    {
        TLogLines lines(dataLines);
        day = std::make_unique<TDay>(EncodeDate(2008, 5, 15), &values, &outputs);
        ParseLines(*day, lines, powerInWatts);
    }
    // Drops the day before the charts it points into.
    ~ParsedDay() { day.reset(); }

    const TSeriesPoints& Points(TChannel channel) const { return day->Channels[channel].Series->Points(); }
    const TSeriesPoints& Lane(int lane) const { return day->Lanes[lane].Series->Points(); }
};
