// File names as the system has them: bytes, not always valid UTF-8 (a folder named in Latin-1, say). Decoded the usual
// way, such a name comes back as other bytes and names nothing; decoded here, every byte that is no part of a UTF-8
// character becomes a character of its own (U+DC80 to U+DCFF) and is given back as that byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

QString PathFromSystem(QByteArrayView bytes);
QByteArray PathToSystem(QStringView path);
/// The path as a person reads it: bytes that are not UTF-8 read as Windows-1252, as names written on Windows have
/// them. Shown only: it may name nothing.
QString DisplayPath(QStringView path);
/// The path that a path as shown or typed names: a part that names nothing where it stands, but is how DisplayPath
/// shows an entry there, stands for that entry. Anything else stays as it is.
QString PathFromShown(const QString& shown);

/// The path of the entry `name` in the folder.
QString ChildPath(const QString& folder, const QString& name);

/// The program's arguments after its name.
QStringList ArgumentsFromSystem(int argc, const char* const argv[]);

/// Whether the path names a regular file, or a link to one.
bool IsRegularFile(const QString& path);
/// Whether the path names a folder, or a link to one.
bool IsFolder(const QString& path);
/// The names in the folder, "." and ".." left out; none when it cannot be listed.
QStringList FolderEntries(const QString& folder);

/// A folder's entry as a file dialog shows it; a link counts as what it leads to.
struct TFolderEntry
{
    QString Name;
    bool IsFolder = false;
    qint64 Size = 0;
    QDateTime Modified;
};

/// The folder's entries that can be looked at, in no particular order; none when it cannot be listed.
QList<TFolderEntry> FolderListing(const QString& folder);
/// The process's working folder.
QString WorkingFolder();
/// Whether the folder takes new entries.
bool IsWritableFolder(const QString& folder);
/// Whether anything is there, following links.
bool PathExists(const QString& path);
/// Makes the folder; false when it could not be made.
bool MakeFolder(const QString& path);
/// Renames without replacing: false when `to` exists or the rename failed.
bool RenameWithoutReplacing(const QString& from, const QString& to);
