/*
 * Table-driven checks of ParseCommandLine: each case gives a list of arguments and compares the
 * fields of the returned TCommandLine with the expected values. The three tests share one pattern:
 * build the cases inline, label each by its joined arguments, parse, then compare. The cases fix
 * how wrong input is handled. The offending option is named in Problem and dropped, while the
 * other arguments are still taken as files.
 */
#include "CommandLine.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(CommandLineTest, FilesRangeHelpVersionAndWrongArguments)
{
    // One row holds the arguments and what each field of the result must hold. Version defaults to
    // false, so only the --version row has to spell it out.
    struct Case
    {
        QStringList arguments;
        QStringList files;
        QString rangeFirst;
        QString rangeLast;
        bool help;
        QString problem;
        bool version = false;
    };
    // --range takes the next two arguments, so --range a.csv b.csv c.csv gives the range a.csv to
    // b.csv and leaves only c.csv as a file. A second --range is reported, while the first pair a,
    // b stays.
    for (const Case& c : {
             Case{{}, {}, {}, {}, false, {}},
             Case{{u"a.csv"_s, u"b.csv"_s}, {u"a.csv"_s, u"b.csv"_s}, {}, {}, false, {}},
             Case{{u"--range"_s, u"a.csv"_s, u"b.csv"_s, u"c.csv"_s}, {u"c.csv"_s}, u"a.csv"_s, u"b.csv"_s, false, {}},
             Case{{u"x.csv"_s, u"--help"_s}, {u"x.csv"_s}, {}, {}, true, {}},
             Case{{u"-h"_s}, {}, {}, {}, true, {}},
             Case{{u"--version"_s}, {}, {}, {}, false, {}, true},
             // A wrong argument is named and left out; the rest still counts.
             Case{{u"--range"_s, u"a.csv"_s}, {}, {}, {}, false, u"--range needs the first and the last file"_s},
             Case{{u"--range"_s, u""_s, u"b.csv"_s}, {}, {}, {}, false, u"--range needs the first and the last file"_s},
             Case{{u"--bogus"_s, u"a.csv"_s}, {u"a.csv"_s}, {}, {}, false, u"unknown option --bogus"_s},
             Case{{u"--range"_s, u"a"_s, u"b"_s, u"--range"_s, u"c"_s, u"d"_s},
                  {},
                  u"a"_s,
                  u"b"_s,
                  false,
                  u"only one --range can be given"_s},
             // After "--" every argument is a file, and "-" is one too.
             Case{{u"--"_s, u"--range"_s, u"-"_s}, {u"--range"_s, u"-"_s}, {}, {}, false, {}},
         }) {
        // The joined arguments label a failure with its input, for example "--range a.csv". The
        // empty row gets an empty label.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const TCommandLine line = ParseCommandLine(c.arguments);
        // Every field is compared in every row, so each case also shows that one option does not
        // leak into the others; for example, --help still leaves x.csv in Files.
        EXPECT_EQ(line.Files, c.files);
        EXPECT_EQ(line.RangeFirst, c.rangeFirst);
        EXPECT_EQ(line.RangeLast, c.rangeLast);
        EXPECT_EQ(line.Help, c.help);
        EXPECT_EQ(line.Problem, c.problem);
        EXPECT_EQ(line.Version, c.version);
    }
}

// The channels of quellix-render; a wrong name is refused with the whole option, and the viewer starts without it.
TEST(CommandLineTest, ChannelsByTheirNames)
{
    // A row holds the arguments, the channels expected in their order, and the problem text.
    struct Case
    {
        QStringList arguments;
        QList<TChannel> channels;
        QString problem;
    };
    for (const Case& c : {
             // Names match regardless of case (t2, POWER). Empty items between commas are skipped,
             // and Flow,,Flow gives Flow once. One refused name, as T9 or Volume, empties the
             // whole list, not only that name.
             Case{{u"--channels"_s, u"T1,t2,POWER,R1"_s, u"a.csv"_s}, {T1, T2, Power, R1}, {}},
             Case{{u"--channels"_s, u"Flow,,Flow"_s}, {Flow}, {}},
             Case{{u"--channels"_s, u"T1,T9"_s, u"a.csv"_s}, {}, u"unknown channel T9"_s},
             Case{{u"--channels"_s, u"T1,Volume"_s}, {}, u"Volume is shown only in the month span"_s},
             Case{{u"--channels"_s, u","_s}, {}, u"--channels needs channel names"_s},
             Case{{u"a.csv"_s, u"--channels"_s}, {}, u"--channels needs channel names"_s},
         }) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const TCommandLine line = ParseCommandLine(c.arguments);
        // As vectors: Qt 6.4 compares two empty lists of plain values with memcmp on null pointers.
        EXPECT_EQ(std::vector(line.Channels.begin(), line.Channels.end()),
                  std::vector(c.channels.begin(), c.channels.end()));
        EXPECT_EQ(line.Problem, c.problem);
        // a.csv must be in Files exactly when it was among the arguments, so a refused --channels
        // never swallows the file that follows it.
        EXPECT_EQ(line.Files.contains(u"a.csv"_s), c.arguments.contains(u"a.csv"_s));
    }
}

TEST(CommandLineTest, FollowTakesOneFolderOrFile)
{
    struct Case
    {
        QStringList arguments;
        QString follow;
        QString problem;
    };
    for (const Case& c : {
             // --follow takes the next argument as its target. A missing or empty target is a
             // problem, and a second --follow is reported while the first target, a, is kept.
             Case{{u"--follow"_s, u"/data/log"_s, u"a.csv"_s}, u"/data/log"_s, {}},
             Case{{u"--follow"_s}, {}, u"--follow needs a folder or a log file"_s},
             Case{{u"--follow"_s, u""_s}, {}, u"--follow needs a folder or a log file"_s},
             Case{{u"--follow"_s, u"a"_s, u"--follow"_s, u"b"_s}, u"a"_s, u"only one --follow can be given"_s},
         }) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.Follow, c.follow);
        EXPECT_EQ(line.Problem, c.problem);
        // As with the channels, the file after the option must still count.
        EXPECT_EQ(line.Files.contains(u"a.csv"_s), c.arguments.contains(u"a.csv"_s));
    }
}

} // namespace
