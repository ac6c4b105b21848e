// File names as the system has them: bytes, not always valid UTF-8 (a folder named in Latin-1, say). Decoded the usual
// way, such a name comes back as other bytes and names nothing; decoded here, every byte that is no part of a UTF-8
// character becomes a character of its own (U+DC80 to U+DCFF) and is given back as that byte.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

QString PathFromSystem(QByteArrayView bytes);
QByteArray PathToSystem(QStringView path);

/// The program's arguments after its name.
QStringList ArgumentsFromSystem(int argc, const char* const argv[]);

/// Whether the path names a regular file, or a link to one.
bool IsRegularFile(const QString& path);
/// Whether the path names a folder, or a link to one.
bool IsFolder(const QString& path);
/// The names in the folder, "." and ".." left out; none when it cannot be listed.
QStringList FolderEntries(const QString& folder);
