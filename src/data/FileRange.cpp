#include "FileRange.h"

#include "Conversion.h"
#include "Error.h"
#include "SystemPath.h"
#include "TextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr QChar separator = u'/';
const QString extension = QStringLiteral(".csv");

QString digits(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// "Monat 05" with the ending "06" gives "Monat 06"; a name shorter than the ending gives none.
std::optional<QString> withEnding(const QString& name, const QString& ending)
{
    if (name.size() < ending.size())
        return std::nullopt;
    return name.left(name.size() - ending.size()) + ending;
}

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

struct TFolderParts
{
    QString Parent;
    QString Name;
};

// "r/2008/12" gives "r/2008" and "12"; "2008" gives "" and "2008"; "/2008" gives "/" and "2008".
TFolderParts split(const QString& folder)
{
    const qsizetype cut = folder.lastIndexOf(separator);
    if (cut < 0)
        return {QString(), folder};
    return {folder.left(std::max<qsizetype>(cut, 1)), folder.mid(cut + 1)};
}

bool readNameDate(QString name, TDateTime& date)
{
    name.insert(6, u'-');
    name.insert(4, u'-');
    return TryReadDate(name.toStdString(), tsYearFirst, date);
}

// Each folder is listed once, so a day costs no file system call however many days the range has, and a name is
// found whatever the case of its extension.
class TFolderListings
{
public:
    /// The path of the folder's file named `lowerName` in any case; empty when there is none.
    QString Find(const QString& folder, const QString& lowerName)
    {
        auto listing = Listings.find(folder);
        if (listing == Listings.end())
            listing = Listings.insert(folder, list(folder));
        const auto name = listing->constFind(lowerName);
        return name == listing->cend() ? QString() : joined(folder, *name);
    }

private:
    static QHash<QString, QString> list(const QString& folder)
    {
        QHash<QString, QString> names;
        // Whatever bears a day's name is taken, a pipe, a folder or a broken link too: reading it then fails, and the
        // user learns of it, instead of the day being left out without a word.
        for (const QString& name : FolderEntries(folder.isEmpty() ? QStringLiteral(".") : folder)) {
            const QString lowerName = name.toLower();
            // Of two spellings of one name, the lower-case one is the day's file.
            if (name == lowerName || !names.contains(lowerName))
                names.insert(lowerName, name);
        }
        return names;
    }

    QHash<QString, QHash<QString, QString>> Listings;
};

QString dayFileName(TDateTime day)
{
    const TDate date = DecodeDate(day);
    return digits(date.Year, 4) + digits(date.Month, 2) + digits(date.Day, 2) + extension;
}

void scanDay(TDateTime day, QString& searchFolder, TFolderListings& folders, QStringList& files)
{
    const QString name = dayFileName(day);
    for (const QString& folder : DayFileFolders(day, searchFolder)) {
        if (const QString path = folders.Find(folder, name); !path.isEmpty()) {
            // A file found elsewhere makes its folder the search folder for the following days.
            searchFolder = folder;
            files.append(path);
            return;
        }
    }
}

// The newest day file found so far: its name's date, and its path.
struct TNewest
{
    TDateTime Date = 0;
    QString Path;
};

void findNewest(const QString& folder, int levelsBelow, TNewest& newest)
{
    for (const QString& name : FolderEntries(folder)) {
        const QString path = joined(folder, name);
        if (const std::optional<TDateTime> date = DayFileNameDate(name)) {
            if (*date > newest.Date)
                newest = {*date, path};
        } else if (levelsBelow > 0) {
            // Year and month folders; what is no folder lists nothing.
            findNewest(path, levelsBelow - 1, newest);
        }
    }
}

} // namespace

std::optional<TDateTime> DayFileNameDate(const QString& path)
{
    const QString lowerName = QFileInfo(path).fileName().toLower();
    TDateTime date;
    if (lowerName.size() == 8 + extension.size() && lowerName.endsWith(extension) &&
        readNameDate(lowerName.first(8), date))
        return date;
    return std::nullopt;
}

QStringList DayFileFolders(TDateTime day, const QString& searchFolder)
{
    // A month folder's name ends with the month ("05", "Monat 05", "2024-05"), a year folder's with the year ("2008",
    // "log2008"): the day's month folder beside the search folder, then the day's year and month folders.
    const TDate date = DecodeDate(day);
    QStringList folders{searchFolder};
    const TFolderParts monthFolder = split(searchFolder);
    const std::optional<QString> dayMonthFolder = withEnding(monthFolder.Name, digits(date.Month, 2));
    if (!dayMonthFolder)
        return folders;
    folders << joined(monthFolder.Parent, *dayMonthFolder);
    const TFolderParts yearFolder = split(monthFolder.Parent);
    const std::optional<QString> dayYearFolder = withEnding(yearFolder.Name, digits(date.Year, 4));
    if (dayYearFolder)
        folders << joined(joined(yearFolder.Parent, *dayYearFolder), *dayMonthFolder);
    return folders;
}

QString FindDayFile(TDateTime day, const QString& searchFolder)
{
    TFolderListings listings;
    QString folder = searchFolder;
    QStringList found;
    scanDay(day, folder, listings, found);
    return found.isEmpty() ? QString() : found.front();
}

QString NewestLogFile(const QString& folder)
{
    TNewest newest;
    findNewest(QDir::fromNativeSeparators(folder), 2, newest);
    if (newest.Path.isEmpty())
        throw TError(TxtMsgNoLogInFolder, QDir::toNativeSeparators(folder));
    return newest.Path;
}

TFileRange ScanFileRange(const QString& firstPath, const QString& lastPath)
{
    QString firstName = QFileInfo(firstPath).fileName().toLower();
    QString lastName = QFileInfo(lastPath).fileName().toLower();
    if (!firstName.endsWith(extension) || !lastName.endsWith(extension))
        throw TError(TxtMsgCsvOnly);
    firstName.chop(extension.size());
    lastName.chop(extension.size());
    if (firstName.size() < 8 || lastName.size() < 8)
        throw TError(TxtMsgNoDateInFileNames);

    TFileRange range;
    if (!readNameDate(firstName, range.FirstDate))
        throw TError(TxtMsgStartFileNoDate);
    if (!readNameDate(lastName, range.LastDate))
        throw TError(TxtMsgEndFileNoDate);
    const auto days = static_cast<int>(std::trunc(range.LastDate - range.FirstDate));
    if (days < 0)
        throw TError(TxtMsgEndBeforeStart);

    // The two files the user named are taken as named; only the days in between are looked for.
    if (days > 0)
        range.Files.append(firstPath);
    TFolderListings folders;
    QString searchFolder = QDir::fromNativeSeparators(QFileInfo(firstPath).path());
    for (int day = 1; day < days; ++day)
        scanDay(range.FirstDate + day, searchFolder, folders, range.Files);
    range.Files.append(lastPath);
    return range;
}
