#include "CommandLine.h"

const char CommandLineUsage[] = "usage: quellix [--range FIRST LAST] [FILE...]\n"
                                "  FILE...            log files to open, each in an analysis window of its own.\n"
                                "  --range FIRST LAST the daily files from FIRST's date to LAST's (yyyymmdd.csv), in\n"
                                "                     one folder or in year and month folders, as one analysis.\n"
                                "  --help             this text.\n";

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine result;
    const auto complain = [&result](const QString& problem) {
        if (result.Problem.isEmpty())
            result.Problem = problem;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u'-') || argument == u"-") {
            result.Files << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--help" || argument == u"-h") {
            result.Help = true;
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
            i += 2;
        } else {
            complain(QStringLiteral("unknown option ") + argument);
        }
    }
    return result;
}
