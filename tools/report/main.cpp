// quellix-report: the daily totals of one log file or a range of daily files, without opening a window.
#include "Report.h"

#include "Error.h"
#include "Product.h"
#include "SystemPath.h"
#include "TextTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

const char usage[] = "Usage: quellix-report [OPTION]... FIRST [LAST]\n"
                     "Prints the daily volume and energy of the log file FIRST, or of the daily files from FIRST's\n"
                     "date to LAST's (yyyymmdd.csv, in one folder or in year and month folders), without opening a\n"
                     "window. A file read only in part is named on standard error, or under \"warnings\" in JSON.\n"
                     "\n"
                     "Options:\n"
                     "  --lang de|en|fr|es|it|pt  the language of the report and its messages (default de)\n"
                     "  --format table|csv|json   the form of the report (default table)\n"
                     "  --by day|month|year       a row for each day, month or year (default day)\n"
                     "  --stats                   each row's channels too: the time-weighted mean (a record's value\n"
                     "                            holds until the next record of its day), the times of the minimum\n"
                     "                            and maximum, and for R1, R2, R3 and R! the hours on and the starts\n"
                     "  --help                    print this help and exit\n"
                     "  --version                 print the version and exit\n"
                     "\n"
                     "Exit status: 0 done, 1 bad input (the message is in the chosen language), 2 wrong usage.\n";

int wrongUsage(const QString& reason)
{
    std::fprintf(stderr, "quellix-report: %s\n%s", qPrintable(reason), usage);
    return 2;
}

// The report; `language` is the one chosen, for the messages of its failures.
int run(int argc, char* argv[], TLanguage& language)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = ArgumentsFromSystem(argc, argv);
    TReportOptions options;
    const QStringList formats = {QStringLiteral("table"), QStringLiteral("csv"), QStringLiteral("json")};
    const QStringList groupings = {QStringLiteral("day"), QStringLiteral("month"), QStringLiteral("year")};
    QStringList paths;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--lang" || argument == u"--format" || argument == u"--by") {
            if (i + 1 == arguments.size())
                return wrongUsage(argument + QStringLiteral(" needs a value"));
            const QString value = arguments[++i];
            const std::optional<TTextRow> row = TextRowOfCode(value);
            const qsizetype choice = (argument == u"--format" ? formats : groupings).indexOf(value);
            if (argument == u"--lang" ? !row : choice < 0)
                return wrongUsage(QStringLiteral("unknown value for ") + argument + QStringLiteral(": ") + value);
            if (argument == u"--lang")
                language.SetRow(*row);
            else if (argument == u"--format")
                options.Format = TReportFormat(choice);
            else
                options.By = TReportGrouping(choice);
        } else if (argument == u"--stats") {
            options.Statistics = true;
        } else if (argument.startsWith(u"--")) {
            return wrongUsage(QStringLiteral("unknown option ") + argument);
        } else {
            paths << argument;
        }
    }
    if (paths.isEmpty() || paths.size() > 2)
        return wrongUsage(QStringLiteral("give one or two log files"));

    TReportAnalysis report;
    LoadReportAnalysis(report, paths[0], paths.value(1), options);
    // A range that went through its files has a report to give even when none of them had values.
    if (report.Analysis || report.WentThroughFiles) {
        std::fputs(FormatReport(report, options, language).constData(), stdout);
        // A report cut off on a full disk must not end as if it were whole.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "%s\n", PathToSystem(language.Text(TxtMsgReportNotWritten)).constData());
            return 1;
        }
        // A file read only in part is no failure: its day is in the report.
        if (options.Format != TReportFormat::Json)
            std::fputs(FormatReadNotices(report, language).constData(), stderr);
    }
    if (report.Failure) {
        std::fprintf(stderr, "%s\n", PathToSystem(report.Failure->Message(language)).constData());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (AnswerHelpOrVersion(argc, argv, "quellix-report", usage))
        return 0;
    TLanguage language;
    // Every exception ends here, with a message and exit status 1, never in std::terminate. The files each fail
    // alone; this is the report as a whole.
    try {
        return run(argc, argv, language);
    } catch (...) {
        std::fprintf(stderr, "%s\n", PathToSystem(ErrorOfCurrentException().Message(language)).constData());
        return 1;
    }
}
