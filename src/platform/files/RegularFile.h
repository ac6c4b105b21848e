// Opening a file for reading only when it is a regular file: a pipe, a device or a folder that bears a file's name is
// refused at once instead of blocking the program or reading without end. Writing a file whole or not at all.
#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>

enum class TOpening
{
    Opened,
    /// Nothing of that name, or a link that leads nowhere.
    Missing,
    /// Something of that name that is no regular file, or one that cannot be read.
    Refused
};

/// Opens `file` on the path for reading when the path names a regular file, or a link to one.
TOpening OpenRegularFile(const QString& path, QFile& file);

enum class TWriting
{
    Written,
    /// No file could be made there: the folder is missing or cannot be written, or a folder has the file's name.
    NotCreated,
    /// Not all bytes reached the disk, a full one say; the file of that name is as it was.
    Incomplete
};

/// Writes the bytes into a new file beside the path, then puts it in the path's place in one step, so that a failure
/// leaves what was there. A file replaced keeps its permissions; a link stays and its file is replaced.
TWriting WriteWholeFile(const QString& path, QByteArrayView bytes);
