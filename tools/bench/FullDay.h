// A day of one-minute logs with a value in every column, for the benchmarks of the window.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

// Every one of the thirteen columns holds a value at every minute.
inline QByteArray FullDayText()
{
    QByteArray text = "dd.mm.yy hh:mm;T1[C];T2[C];T3[C];T4[C];T5[C];T6[C];Tds[C];V'[l/min];P[kW];R1;R2;R3;R!\r\n";
    for (int minute = 0; minute < 1440; ++minute) {
        text += "15.06.2024 " + QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                QByteArray::number(minute % 60).rightJustified(2, '0');
        for (int column = 0; column < 13; ++column) {
            const double value = column >= 9 ? (minute / 97 + column) % 2 * 100
                                             : 20 + 10 * column + 15 * std::sin(minute / 229.0 + column);
            text += ';' + QByteArray::number(value, 'f', 1).replace('.', ',');
        }
        text += "\r\n";
    }
    return text;
}

inline QString WriteFullDay(const QTemporaryDir& folder)
{
    const QByteArray text = FullDayText();
    const QString path = folder.filePath(QStringLiteral("20240615.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the day file");
    return path;
}
