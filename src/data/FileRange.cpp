#include "FileRange.h"

#include "Conversion.h"
#include "Error.h"
#include "TextTable.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr QChar separator = u'/';

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

bool readNameDate(QString name, TDateTime& date)
{
    name.insert(6, u'-');
    name.insert(4, u'-');
    return TryReadDate(name.toStdString(), tsYearFirst, date);
}

bool exists(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace

TFileRange ScanFileRange(const QString& firstPath, const QString& lastPath)
{
    QString firstName = QFileInfo(firstPath).fileName().toLower();
    QString lastName = QFileInfo(lastPath).fileName().toLower();
    const QString extension = QStringLiteral(".csv");
    if (!firstName.endsWith(extension) || !lastName.endsWith(extension))
        throw TError(GetText(TxtMsgCsvOnly));
    firstName.chop(extension.size());
    lastName.chop(extension.size());
    if (firstName.size() < 8 || lastName.size() < 8)
        throw TError(GetText(TxtMsgNoDateInFileNames));

    TFileRange range;
    if (!readNameDate(firstName, range.FirstDate))
        throw TError(GetText(TxtMsgStartFileNoDate));
    if (!readNameDate(lastName, range.LastDate))
        throw TError(GetText(TxtMsgEndFileNoDate));
    const auto days = static_cast<int>(std::trunc(range.LastDate - range.FirstDate));
    if (days < 0)
        throw TError(GetText(TxtMsgEndBeforeStart));

    QString searchFolder = QDir::fromNativeSeparators(QFileInfo(firstPath).path());
    for (int day = 0; day < days; ++day)
        ScanForDay(range.FirstDate + day, searchFolder, range.Files);
    range.Files.append(lastPath);
    return range;
}

void ScanForDay(TDateTime day, QString& searchFolder, QStringList& files)
{
    const TDate date = DecodeDate(day);
    QString path = searchFolder + separator + QString::number(date.Year).rightJustified(4, u'0') +
                   twoDigits(date.Month) + twoDigits(date.Day) + QStringLiteral(".csv");
    if (exists(path)) {
        files.append(path);
        return;
    }
    // Counted from the end: ".../yyyy/mm/yyyymmdd.csv", the file name being twelve characters.
    const qsizetype length = path.size();
    if (length < 18)
        return;
    path.replace(length - 15, 2, twoDigits(date.Month));
    if (exists(path)) {
        searchFolder = path.left(length - 13);
        files.append(path);
        return;
    }
    if (length < 23)
        return;
    path.replace(length - 20, 4, QString::number(date.Year).rightJustified(4, u'0'));
    if (exists(path)) {
        searchFolder = path.left(length - 13);
        files.append(path);
    }
}
