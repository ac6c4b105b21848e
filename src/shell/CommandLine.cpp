/*
 * Turns the program's argument list into a TCommandLine in one left-to-right pass. Plain arguments
 * become files, and each option sets its own field, taking its values from the arguments that
 * follow it. Most problems do not stop the pass: only the first one found is kept in Problem. A
 * missing value for --follow or --range ends the pass.
 */
#include "CommandLine.h"

const char CommandLineUsage[] =
    "Usage: quellix [--channels T1,T2,...] [FILE]...\n"
    "  or:  quellix [--channels T1,T2,...] --range FIRST LAST [FILE]...\n"
    "  or:  quellix [--channels T1,T2,...] --follow FOLDER|FILE [FILE]...\n"
    "Shows the daily log files of a solar-thermal controller's data logger as charts. Each FILE\n"
    "opens in an analysis window of its own.\n"
    "\n"
    "Options:\n"
    "  --range FIRST LAST          the daily files from FIRST's date to LAST's (yyyymmdd.csv), in\n"
    "                              one folder or in year and month folders, as one analysis\n"
    "  --follow FOLDER|FILE        the newest log file in FOLDER or in its year and month folders,\n"
    "                              or FILE, followed live: new lines appear as the logger writes\n"
    "                              them, and the next day's file is added after midnight\n"
    "  --channels T1,T2,Power,...  the channels shown in the windows that FILE, --range and\n"
    "                              --follow open, of T1 T2 T3 T4 T5 T6 TD Flow Power R1 R2 R3\n"
    "                              RError\n"
    "  --help                      print this help and exit\n"
    "  --version                   print the version and exit\n";

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine result;
    // Keeps the first problem only: with "--bogus --follow" the message names --bogus, not the
    // missing folder.
    const auto complain = [&result](const QString& problem) {
        if (result.Problem.isEmpty())
            result.Problem = problem;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" every argument is a file, even one like "--help". A lone "-", an empty
        // argument and anything not starting with a dash are files too.
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            result.Files << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            result.Help = true;
        } else if (argument == u"--version") {
            result.Version = true;
        } else if (argument == u"--channels") {
            // The next argument is taken as the list whatever it holds, so "--channels --help"
            // reads "--help" as a channel name. Empty items, as in "T1,,T2", are dropped.
            const QStringList names =
                i + 1 < arguments.size() ? arguments[++i].split(u',', Qt::SkipEmptyParts) : QStringList();
            if (names.isEmpty())
                complain(QStringLiteral("--channels needs channel names"));
            // A later --channels replaces an earlier one rather than adding to it.
            result.Channels.clear();
            for (const QString& name : names) {
                const std::optional<TChannel> channel = ChannelNamed(name.trimmed());
                // The daily totals are shown in the month span only, and the windows open showing a day.
                if (!channel || IsDailyTotal(*channel)) {
                    // The message names the item as given, before trimming.
                    complain(channel ? name + QStringLiteral(" is shown only in the month span")
                                     : QStringLiteral("unknown channel ") + name);
                    // All or nothing: "T1,Foo,T2" leaves no channels and names Foo, rather than
                    // keeping T1.
                    result.Channels.clear();
                    break;
                }
                // Duplicates keep their first place: "T2,T1,T2" gives T2, T1.
                if (!result.Channels.contains(*channel))
                    result.Channels << *channel;
            }
        } else if (argument == u"--follow") {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                complain(QStringLiteral("--follow needs a folder or a log file"));
                // Ends the whole pass: no argument after this point is read.
                break;
            }
            if (result.Follow.isEmpty())
                result.Follow = arguments[i + 1];
            else
                complain(QStringLiteral("only one --follow can be given"));
            // The value is consumed even when it belongs to a refused second --follow, so it never
            // lands in Files.
            ++i;
        } else if (argument == u"--range") {
            if (i + 2 >= arguments.size() || arguments[i + 1].isEmpty() || arguments[i + 2].isEmpty()) {
                complain(QStringLiteral("--range needs the first and the last file"));
                break;
            }
            if (result.RangeFirst.isEmpty()) {
                result.RangeFirst = arguments[i + 1];
                result.RangeLast = arguments[i + 2];
            } else {
                complain(QStringLiteral("only one --range can be given"));
            }
            // Both values are skipped whether or not this --range was taken.
            i += 2;
        } else {
            complain(QStringLiteral("unknown option ") + argument);
        }
    }
    return result;
}
