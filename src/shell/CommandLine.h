// The viewer's command line: log files to open, a range of daily files, and the channels to show in them.
#pragma once

#include "Channel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TCommandLine
{
    /// Log files to open one by one, as with Open.
    QStringList Files;
    /// The channels to tick in the windows that the files and the range open.
    QList<TChannel> Channels;
    /// The first and the last file of a range to load as with the multi-day command; both set, or both empty.
    QString RangeFirst;
    QString RangeLast;
    /// A log file, or a folder whose newest log file to open, to follow live; empty when none.
    QString Follow;
    bool Help = false;
    bool Version = false;
    /// What was wrong with the arguments, in English like the usage text; empty when nothing was.
    QString Problem;
};

/// The usage text that --help prints.
extern const char CommandLineUsage[];

/// Reads the arguments after the program name. A wrong argument is left out and named in Problem, so that the
/// program can still start with the rest.
TCommandLine ParseCommandLine(const QStringList& arguments);
