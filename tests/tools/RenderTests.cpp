// quellix-render as a program: the pictures it writes, and its messages and exit codes for bad input and usage.
#include "LogFixtures.h"
#include "NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Exit code, standard error and standard output of one run, in that order, which the braced return
// in run follows.
struct TRun
{
    int exitCode = -1;
    QString errors;
    QString output;
};

// Looks for an exact match of the colour in every pixel; a blended pixel near that colour does not
// count.
bool contains(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Each test gets a temporary folder with day files of 14 and 15 May and 2 June 2008 and an empty
// config folder; the folder and all in it are removed when the test ends.
class RenderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends the set-up, and gtest then does not run the test body.
        for (const auto& [month, number] : {std::pair{5, 14}, {5, 15}, {6, 2}})
            ASSERT_TRUE(WriteFile(day(month, number), DayFile(2008, month, number)));
        ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("config"))));
    }

    QString day(int month, int day) const { return folder.filePath(DayFileName(2008, month, day)); }
    QString path(const QString& name) const { return folder.filePath(name); }

    /// `inChild` runs in the child before the program starts (a resource limit, say).
    TRun run(const QStringList& arguments, const QString& workingFolder = {},
             const std::function<void()>& inChild = {}) const
    {
        QProcess process;
        // An empty working folder leaves the child in the test program's own working folder.
        process.setWorkingDirectory(workingFolder);
        // The modifier runs in the forked child just before the program is executed, so a limit
        // set there binds only the program under test.
        if (inChild)
            process.setChildProcessModifier(inChild);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the tool render without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // No settings of the user's: the defaults.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUELLIX_RENDER), arguments);
        // A run that outlasts 30 seconds is reported, and the rest of the result is still read.
        EXPECT_TRUE(process.waitForFinished(30000)) << qPrintable(arguments.join(u' '));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
                QString::fromUtf8(process.readAllStandardOutput())};
    }

    QTemporaryDir folder;
};

TEST_F(RenderTest, PicturesOfWhatTheWindowShows)
{
    const QColor red(255, 0, 0);          // T1
    const QColor green(0, 128, 0);        // R2
    const QColor darkGreen(0, 64, 0);     // T1 in the settings file
    const QColor lightRed(255, 127, 127); // T1 of the year before
    // A day a year before June 2008 gives the comparison cases a year before.
    const QString june2007 = path(u"20070601.csv"_s);
    ASSERT_TRUE(WriteFile(june2007, DayFile(2007, 6, 1)));
    QFile ini(path(QStringLiteral("look.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // A [Child] section with a title and a T1 colour; the literal is split after \xBC because the
    // d that follows is a hex digit.
    ini.write("[Child]\r\nChartTitle=Anlage S\xC3\xBC"
              "d\r\nT1Color=16384\r\n");
    ini.close();

    struct Case
    {
        const char* name;
        QStringList arguments;
        QSize size;
        std::vector<QColor> present;
        std::vector<QColor> absent;
    };
    const QString png = path(QStringLiteral("chart.png"));
    // The cases expect the outputs chart to take 119 of the 800 pixels: the values chart alone
    // gives 800 − 119 = 681, the outputs chart alone 119 + 60 = 179.
    const Case cases[] = {
        {"every channel with values", {u"--out"_s, png, day(5, 15)}, {1200, 800}, {red, green}, {}},
        {"values chart alone",
         {u"--channels"_s, u"t1"_s, u"--out"_s, png, day(5, 15)},
         {1200, 800 - 119},
         {red},
         {green}},
        // The values chart has room to spare for 60 more pixels.
        {"outputs chart alone",
         {u"--channels"_s, u"R2"_s, u"--out"_s, png, day(5, 15)},
         {1200, 119 + 60},
         {green},
         {red}},
        {"size, span and time of a range",
         {u"--size"_s, u"700x450"_s, u"--span"_s, u"8h"_s, u"--at"_s, u"2008-05-15T03"_s, u"--channels"_s, u"T1,R2"_s,
          u"--out"_s, png, day(5, 14), day(6, 2)},
         {700, 450},
         {red, green},
         {}},
        {"settings from a file",
         {u"--settings"_s, path(u"look.ini"_s), u"--channels"_s, u"T1"_s, u"--out"_s, png, day(5, 15)},
         {1200, 800 - 119},
         {darkGreen},
         {red}},
        {"a year beside the year before",
         {u"--span"_s, u"year"_s, u"--at"_s, u"2008-01-01"_s, u"--compare"_s, u"--channels"_s, u"T1,Volume"_s,
          u"--out"_s, png, june2007, day(6, 2)},
         {1200, 800 - 119},
         {red, lightRed},
         {green}},
        // Without --at the first year was shown, which never has a year before it.
        {"the last year beside the year before",
         {u"--span"_s, u"year"_s, u"--compare"_s, u"--channels"_s, u"T1"_s, u"--out"_s, png, june2007, day(6, 2)},
         {1200, 800 - 119},
         {red, lightRed},
         {green}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path serves every case, so a picture left by an earlier case is removed first.
        QFile::remove(png);
        const TRun result = run(c.arguments);
        // ASSERT stops the loop at the first failing run, since the picture checks below would
        // only repeat it.
        ASSERT_EQ(result.exitCode, 0) << qPrintable(result.errors);
        EXPECT_TRUE(result.errors.isEmpty()) << qPrintable(result.errors);
        // A missing or unreadable file gives a null image, whose size fails the next check.
        const QImage image(png);
        EXPECT_EQ(image.size(), c.size);
        for (const QColor& colour : c.present)
            EXPECT_TRUE(contains(image, colour)) << qPrintable(colour.name());
        for (const QColor& colour : c.absent)
            EXPECT_FALSE(contains(image, colour)) << qPrintable(colour.name());
    }
}

TEST_F(RenderTest, VectorPicturesOfAMonth)
{
    const QString svg = path(QStringLiteral("month.svg"));
    TRun result = run({u"--span"_s, u"month"_s, u"--at"_s, u"2008-06-02"_s, u"--channels"_s, u"T1,Energy,R2"_s,
                       u"--size"_s, u"800x500"_s, u"--out"_s, svg, day(5, 14), day(6, 2)});
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.errors);
    // The view box takes the size given with --size.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 800, 500));

    const QString pdf = path(QStringLiteral("month.pdf"));
    // Without --size the PDF takes the default 1200 x 800.
    result = run({u"--span"_s, u"month"_s, u"--out"_s, pdf, day(5, 14), day(6, 2)});
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.errors);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so binary streams in the PDF cannot break the text
    // search.
    const QString content = QString::fromLatin1(file.readAll());
    // Exactly one page; \b keeps /Type /Pages, the page tree, from being counted. The media box
    // below is in points of 1/72 inch: 1200 / 96 × 72 = 900 and 800 / 96 × 72 = 600.
    EXPECT_EQ(content.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
    // 1200 x 800 pixels at 96 per inch.
    EXPECT_TRUE(content.contains(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 900(\\.0*)? 600(\\.0*)?\\]"))));
}

TEST_F(RenderTest, BadInputGetsItsMessageInTheChosenLanguage)
{
    const QString png = path(QStringLiteral("chart.png"));
    // A plain file where a folder is expected, so that "a file/chart.png" cannot be created.
    ASSERT_TRUE(WriteFile(path(QStringLiteral("a file")), "not a folder"));
    // Two files with only the header line: a range of days without measured values.
    ASSERT_TRUE(WriteFile(path(QStringLiteral("20080701.csv")), DayFirstHeader + "\r\n"));
    ASSERT_TRUE(WriteFile(path(QStringLiteral("20080702.csv")), DayFirstHeader + "\r\n"));
    struct Case
    {
        const char* name;
        QStringList arguments;
        const char* message;
    };
    // Without --lang the message comes in German, the default; 2008-05-16 is the day after the
    // only day loaded.
    const Case cases[] = {
        {"unknown channel", {u"--lang"_s, u"en"_s, u"--channels"_s, u"T1,T9"_s}, "Unknown channel."},
        {"unknown channel in German", {u"--channels"_s, u"T9"_s}, "Unbekannter Kanal."},
        {"channel without values", {u"--lang"_s, u"en"_s, u"--channels"_s, u"T5"_s}, "No data available."},
        {"month of one day",
         {u"--lang"_s, u"fr"_s, u"--span"_s, u"month"_s},
         "La vue mensuelle n'existe que pour une analyse de plusieurs jours."},
        {"year of one day", {u"--lang"_s, u"en"_s, u"--span"_s, u"year"_s}, "The year span exists only"},
        {"daily totals outside the month span",
         {u"--lang"_s, u"en"_s, u"--channels"_s, u"Volume"_s},
         "only be shown in the month and year spans"},
        {"time outside the data", {u"--lang"_s, u"en"_s, u"--at"_s, u"2008-05-16"_s}, "outside the loaded data"},
        {"settings file that is not there",
         {u"--lang"_s, u"en"_s, u"--settings"_s, path(u"missing.ini"_s)},
         "Error occurred while opening file"},
        {"unknown picture type", {u"--lang"_s, u"en"_s, u"--out"_s, path(u"chart.jpg"_s)}, ".bmp, .png, .pdf or .svg"},
        {"folder that cannot be written",
         {u"--lang"_s, u"en"_s, u"--out"_s, path(u"a file/chart.png"_s)},
         "No file can be created in this folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments = c.arguments;
        if (!arguments.contains(u"--out"_s))
            arguments << u"--out"_s << png;
        // << appends the day of 15 May to the copy and passes it on, so every case reads that one
        // day.
        const TRun result = run(arguments << day(5, 15));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errors.contains(QString::fromUtf8(c.message))) << qPrintable(result.errors);
        // No picture is left behind by a run that failed.
        EXPECT_FALSE(QFile::exists(png));
    }

    // Two files make a range from the first day to the last.
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* message;
    } ranges[] = {
        {"missing file", {day(5, 14), path(u"20080530.csv"_s)}, "Error occurred while opening file"},
        {"last day before the first", {day(6, 2), day(5, 14)}, "The end file date is before the start file date."},
        {"no year before to compare with",
         {u"--span"_s, u"year"_s, u"--compare"_s, day(5, 14), day(6, 2)},
         "no loaded days in the year before"},
        // Once "No data available." with the files' own messages, not named.
        {"range without values",
         {path(u"20080701.csv"_s), path(u"20080702.csv"_s)},
         "None of the files of the range contains measured values"},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.name);
        // Here the English language and the output go first, and the files come from each case.
        const TRun result = run(QStringList{u"--lang"_s, u"en"_s, u"--out"_s, png} + r.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errors.contains(QString::fromUtf8(r.message))) << qPrintable(result.errors);
        EXPECT_FALSE(QFile::exists(png));
    }
}

// The user's settings are a convenience: a pipe in their place once blocked the tool for good.
TEST_F(RenderTest, APipeInPlaceOfTheUsersSettingsLeavesTheDefaults)
{
    // Under the config folder given as XDG_CONFIG_HOME, the pipe takes the path of the user's
    // settings file.
    ASSERT_TRUE(QDir().mkpath(path(u"config/Varno"_s)));
    ASSERT_TRUE(MakeNamedPipe(path(u"config/Varno/Quellix.ini"_s)));
    const QString png = path(u"chart.png"_s);
    // A tool that opened the pipe for reading would wait for a writer, and the 30-second wait in
    // run would fail.
    const TRun result = run({u"--lang"_s, u"en"_s, u"--out"_s, png, day(5, 15)});
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.errors);
    // Exit 0 with a picture: the settings were passed over and the defaults used.
    EXPECT_TRUE(QFile::exists(png));
}

// The same answers as the viewer's and the report's: every file that failed is named.
TEST_F(RenderTest, ARangeThatFailsAsAWholeNamesItsFiles)
{
    const QString png = path(QStringLiteral("chart.png"));
    // An invalid first file fails the run with that file's message alone; 15 May is not named.
    ASSERT_TRUE(WriteFile(path(u"20080512.csv"_s), "just some text\r\n"));
    TRun result = run({u"--lang"_s, u"en"_s, u"--out"_s, png, path(u"20080512.csv"_s), day(5, 15)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, EnglishText(TxtMsgInvalidLogFile) + u"\n\n"_s + path(u"20080512.csv"_s) + u'\n');

    QStringList expected;
    // Only 11 and 13 July are passed below, yet 12 July is named too: the range covers every day
    // between its ends, and each day's message comes before the range's own.
    for (int day = 11; day <= 13; ++day) {
        const QString file = path(DayFileName(2008, 7, day));
        ASSERT_TRUE(WriteFile(file, DayFirstHeader + "\r\n"));
        expected << EnglishText(TxtMsgNoMeasuredValues) + u"\n\n"_s + file;
    }
    expected << EnglishText(TxtMsgRangeWithoutValues);
    result = run({u"--lang"_s, u"en"_s, u"--out"_s, png, path(u"20080711.csv"_s), path(u"20080713.csv"_s)});
    EXPECT_EQ(result.exitCode, 1);
    // Messages are joined by single newlines, with one after the last.
    EXPECT_EQ(result.errors, expected.join(u'\n') + u'\n');
    EXPECT_FALSE(QFile::exists(png));
}

// Once any file at all gave the default settings without a word.
TEST_F(RenderTest, ASettingsFileThatIsNoneIsRefusedByItsPath)
{
    const QString png = path(QStringLiteral("chart.png"));
    QByteArray binary;
    // 131 is odd, so i * 131 % 256 runs through all 256 byte values in each 256 steps; 4096 bytes
    // hold every value 16 times.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 131 % 256);
    // Each content must be refused, from a log file to a file with only a [Main] section, unlike
    // the [Child] section of the look file above, and an empty file alike.
    const std::pair<const char*, QByteArray> files[] = {
        {"binary data", binary},
        {"a text", "Dear Sir,\r\nplease find the settings attached.\r\n"},
        {"a log file", DayFile(2008, 5, 15)},
        {"settings of the main window only", "[Main]\r\nLanguage=2\r\n"},
        {"an empty file", ""},
    };
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        const QString settings = path(QStringLiteral("settings.ini"));
        ASSERT_TRUE(WriteFile(settings, content));
        // The name is relative to the working folder given here, yet the message names the whole
        // path.
        const TRun result =
            run({u"--lang"_s, u"en"_s, u"--settings"_s, u"settings.ini"_s, u"--out"_s, png, day(5, 15)}, folder.path());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, EnglishText(TxtMsgNotSettingsFile) + u"\n\n"_s + settings + u'\n');
        EXPECT_FALSE(QFile::exists(png));
    }
}

// Given by their names in the working folder, files are named by their whole paths.
TEST_F(RenderTest, MessagesNameTheirFilesByTheWholePath)
{
    // Empty and header-only single files give the open-file message, not the no-values message
    // that the range test expects.
    ASSERT_TRUE(WriteFile(path(u"empty.csv"_s), ""));
    ASSERT_TRUE(WriteFile(path(u"header.csv"_s), DayFirstHeader + "\r\n"));
    const std::pair<QStringList, QString> cases[] = {
        {{u"--out"_s, u"chart.png"_s, u"empty.csv"_s},
         EnglishText(TxtMsgOpenFileError) + u"\n\n"_s + path(u"empty.csv"_s)},
        {{u"--out"_s, u"chart.png"_s, u"header.csv"_s},
         EnglishText(TxtMsgOpenFileError) + u"\n\n"_s + path(u"header.csv"_s)},
        {{u"--out"_s, u"chart.jpg"_s, day(5, 15)},
         EnglishText(TxtMsgUnknownPictureType) + u"\n\n"_s + path(u"chart.jpg"_s)},
        {{u"--settings"_s, u"missing.ini"_s, u"--out"_s, u"chart.png"_s, day(5, 15)},
         EnglishText(TxtMsgOpenFileError) + u"\n\n"_s + path(u"missing.ini"_s)},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // Run inside the temporary folder so the relative names resolve there.
        const TRun result = run(QStringList{u"--lang"_s, u"en"_s} + arguments, folder.path());
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, message + u'\n');
        EXPECT_FALSE(QFile::exists(path(u"chart.png"_s)));
    }
}

// Once reported as a full disk.
TEST_F(RenderTest, APictureTooLargeForTheMemoryIsReportedAndTheOldFileKept)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    const QString png = path(QStringLiteral("chart.png"));
    ASSERT_TRUE(WriteFile(png, "the old picture"));
    // 300 MB of address space: enough for the program, not for 64 million pixels of four bytes, twice.
    const auto limitMemory = [] {
        // 300L << 20 is 300 × 1,048,576 bytes; 16000 × 4000 = 64,000,000 pixels × 4 bytes =
        // 256,000,000 bytes, and two such buffers do not fit beside the program.
        const rlimit limit{300L << 20, 300L << 20};
        setrlimit(RLIMIT_AS, &limit);
    };
    // The limit is set only in the child, through run's third argument; the test itself keeps its
    // address space.
    const TRun result =
        run({u"--lang"_s, u"en"_s, u"--size"_s, u"16000x4000"_s, u"--out"_s, png, day(5, 15)}, {}, limitMemory);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, EnglishText(TxtMsgPictureNotMade) + u"\n\n"_s + png + u'\n');
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the old picture");
    // Only chart.png matches chart*: no partial or temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({u"chart*"_s}, QDir::Files), QStringList{u"chart.png"_s});
}

// Once a PDF or SVG cut short by a full disk was reported as written.
TEST_F(RenderTest, APictureThatDoesNotFitOnTheDiskIsReportedAndTheOldFileKept)
{
    const auto fillDisk = [] {
        // With SIGXFSZ ignored, a write past the limit fails instead of killing the tool, so it
        // can report the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        // RLIMIT_FSIZE counts bytes: no file the tool writes may grow past 2000.
        const rlimit limit{2000, 2000};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const QString& name : {u"chart.png"_s, u"chart.bmp"_s, u"chart.pdf"_s, u"chart.svg"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString file = path(name);
        ASSERT_TRUE(WriteFile(file, "the old picture"));
        const TRun result = run({u"--lang"_s, u"en"_s, u"--out"_s, file, day(5, 15)}, {}, fillDisk);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errors, EnglishText(TxtMsgWriteFailed) + u"\n\n"_s + file + u'\n');
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "the old picture");
        EXPECT_EQ(QDir(folder.path()).entryList({name + u'*'}, QDir::Files), QStringList{name}) << "no temporary file";
    }
}

TEST_F(RenderTest, WrongUsageExitsWithTwoAndTheUsage)
{
    const QString png = path(QStringLiteral("chart.png"));
    // 16385 wide with only 300 high is refused for its width alone; 16384 × 3907 = 64,012,288
    // pixels, just over the 16000 × 4000 = 64,000,000 that the memory test expects to pass the
    // usage check; 2008-02-30 is no date; week is no span; --compare without --span year is a
    // usage error, while with it a missing year before gives exit 1; three files are one too many.
    for (const QStringList& arguments : {QStringList{}, QStringList{day(5, 15)}, QStringList{u"--out"_s, png},
                                         QStringList{u"--span"_s, u"week"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--size"_s, u"100x80"_s, u"--out"_s, png, day(5, 15)},
                                         // Once accepted, and then reported as a full disk.
                                         QStringList{u"--size"_s, u"99999x99999"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--size"_s, u"16385x300"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--size"_s, u"16384x3907"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--at"_s, u"2008-02-30"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--lang"_s, u"xx"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--colour"_s, u"--out"_s, png, day(5, 15)},
                                         QStringList{u"--compare"_s, u"--out"_s, png, day(5, 14), day(6, 2)},
                                         QStringList{u"--out"_s, png, day(5, 14), day(5, 15), day(6, 2)}}) {
        const TRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << qPrintable(arguments.join(u' '));
        // The usage goes to standard error here, and to standard output only for --help.
        EXPECT_TRUE(result.errors.contains(u"Usage: quellix-render"_s)) << qPrintable(arguments.join(u' '));
    }
    const TRun help = run({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith(u"Usage: quellix-render"_s));
    // None of the runs above may have written the picture.
    EXPECT_FALSE(QFile::exists(png));
}

} // namespace
