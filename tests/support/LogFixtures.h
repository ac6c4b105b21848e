// Building log files and days for the tests.
#pragma once

#include "Error.h"
#include "LogAnalysis.h"
#include "LogFile.h"
#include "Printing.h"
#include "SystemPath.h"
#include "TemporaryFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline const QByteArray DayFirstHeader = "dd.mm.yy hh:mm;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";
inline const QByteArray YearFirstHeader = "DATE & TIME;T1;T2;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!";

/// The tests read the program's messages in English.
inline const TLanguage English(RowEnglish);

/// The entry's text in English.
inline QString EnglishText(TTextEntry entry)
{
    return English.Text(entry);
}

/// The message of the error the action raises, in English.
inline QString ErrorOf(const auto& action)
{
    try {
        action();
    } catch (const TError& error) {
        return error.Message(English);
    }
    return QStringLiteral("(no error)");
}

/// A data line with the given fields set and the other columns empty.
inline QByteArray Record(const QByteArray& timestamp, std::initializer_list<std::pair<TChannel, QByteArray>> fields)
{
    QByteArray values[ColumnChannelCount];
    for (const auto& [channel, text] : fields)
        values[channel] = text;
    QByteArray line = timestamp;
    for (const QByteArray& value : values)
        line += ';' + value;
    return line;
}

inline QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/// A file of `size` bytes that begins with `content` and takes no disk space for the rest (a sparse file), as a file
/// of many gigabytes would, or a disk image copied under a log file's name.
inline bool WriteSparseFile(const QString& path, const QByteArray& content, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.resize(size);
}

/// A day of 2008-05-15 read from day-first data lines.
struct ParsedDay
{
    std::unique_ptr<TParsedDay> day;

    explicit ParsedDay(const QByteArray& dataLines, bool powerInWatts = false)
    {
        TLogLines lines(dataLines);
        day = std::make_unique<TParsedDay>(
            TDayReader().Read(EncodeDate(2008, 5, 15), lines.Lines(), tsDayFirst, powerInWatts));
    }

    const TSeriesPoints& Points(TChannel channel) const { return day->Channels[channel].Points; }
    const TSeriesPoints& Lane(int lane) const { return day->Lanes[lane]; }
};

/// Every date, total, state and point an analysis holds, one line a day, to compare two loads.
inline QStringList AnalysisContent(const TLogAnalysis& analysis)
{
    QStringList content = analysis.FileNames;
    content << QStringList(analysis.Reading.Units.begin(), analysis.Reading.Units.end()).join(u' ');
    const auto pointsOf = [](const TSeriesPoints& points) {
        QString text;
        for (std::size_t i = 0; i < points.Count(); ++i)
            text += QStringLiteral(" %1:%2").arg(points.X(i), 0, 'g', 17).arg(points.Y(i), 0, 'g', 9);
        return text;
    };
    for (const TDay* day : analysis.Days()) {
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(day->StartDate, 0, 'g', 17)
                           .arg(day->VolumeSum, 0, 'g', 17)
                           .arg(day->EnergySum, 0, 'g', 17);
        for (const TChannelPoints& slot : day->Channels)
            line += QStringLiteral(" | %1").arg(int(slot.State)) + pointsOf(slot.Points);
        for (const TSeriesPoints& lane : day->Lanes)
            line += QStringLiteral(" |") + pointsOf(lane);
        content << line;
    }
    return content;
}

/// A header that names the units of the temperatures, the flow, the power and Output 1.
inline const QByteArray UnitHeader = "dd.mm.yy hh:mm;T1[C];T2[C];T3[C];T4;T5;T6;Tds;V'[l/min];P[kW];R1[%];R2;R3;R!";

/// 15 May 2008 with records at 00:00, 12:00 and the next midnight: T1, T2, Power, Flow and Output 1, which is on at
/// noon.
inline QByteArray SampleDay()
{
    return Lines({UnitHeader,
                  Record("15.05.2008 00:00", {{T1, "12,6"}, {T2, "20"}, {Power, "0"}, {Flow, "0"}, {R1, "0"}}),
                  Record("15.05.2008 12:00", {{T1, "61,3"}, {T2, "40"}, {Power, "3,5"}, {Flow, "8"}, {R1, "100"}}),
                  Record("16.05.2008 00:00", {{T1, "15"}, {T2, "38"}, {Power, "0"}, {Flow, "0"}, {R1, "0"}})});
}

/// A day with T1, Flow, Power and R1 every ten minutes, T1 telling the day apart.
inline QByteArray TenMinuteDay(int year, int month, int day)
{
    const QByteArray date = QByteArray::number(day).rightJustified(2, '0') + '.' +
                            QByteArray::number(month).rightJustified(2, '0') + '.' + QByteArray::number(year);
    QByteArray text = DayFirstHeader + "\r\n";
    for (int minute = 0; minute < 1440; minute += 10) {
        const QByteArray time = QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                                QByteArray::number(minute % 60).rightJustified(2, '0');
        text += Record(date + ' ' + time,
                       {{T1, QByteArray::number(day)}, {Flow, "6"}, {Power, "2"}, {R1, minute < 600 ? "0" : "100"}}) +
                "\r\n";
    }
    return text;
}

/// A small day file: header and records at 00:00, 06:00 and 12:00 with T1, Flow and R2 values.
inline QByteArray DayFile(int year, int month, int day, const QByteArray& header = DayFirstHeader)
{
    const QByteArray date = QByteArray::number(day).rightJustified(2, '0') + '.' +
                            QByteArray::number(month).rightJustified(2, '0') + '.' + QByteArray::number(year);
    return Lines({header, Record(date + " 00:00", {{T1, "10"}, {Flow, "6"}, {R2, "0"}}),
                  Record(date + " 06:00", {{T1, "20"}, {Flow, "6"}, {R2, "100"}}),
                  Record(date + " 12:00", {{T1, "30"}, {Flow, "6"}, {R2, "0"}})});
}

/// The name of a day's file: yyyymmdd.csv.
inline QString DayFileName(int year, int month, int day)
{
    return QStringLiteral("%1%2%3.csv")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

/// A folder in `base` whose name is no UTF-8 (Latin-1 "café"), with the days' files in it; its path as the program
/// holds it, empty when it could not be made.
inline QString WriteDaysInLatin1Folder(const QString& base, int year, int month, std::initializer_list<int> days)
{
    const QByteArray folder = QFile::encodeName(base) + "/caf\xe9";
    if (::mkdir(folder.constData(), 0700) != 0)
        return QString();
    for (const int day : days) {
        const QByteArray content = DayFile(year, month, day);
        const int file = ::open((folder + '/' + DayFileName(year, month, day).toLatin1()).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool written = file >= 0 && ::write(file, content.constData(), content.size()) == content.size();
        if (file >= 0)
            ::close(file);
        if (!written)
            return QString();
    }
    return PathFromSystem(folder);
}

/// A temporary folder to write log files into.
class TLogFolder : public TTemporaryFolder
{
public:
    /// Writes the file, with the folders it needs, and gives back its path.
    QString Write(const QString& relativePath, const QByteArray& content) const
    {
        const QString path = filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    QString WriteDay(int year, int month, int day, const QByteArray& header = DayFirstHeader) const
    {
        return Write(DayFileName(year, month, day), DayFile(year, month, day, header));
    }
};
