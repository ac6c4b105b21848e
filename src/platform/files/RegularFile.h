// Opening a file for reading only when it is a regular file: a pipe, a device or a folder that bears a file's name is
// refused at once instead of blocking the program or reading without end.
#pragma once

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
