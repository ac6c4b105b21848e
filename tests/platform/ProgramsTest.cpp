// Finding spreadsheet programs on PATH and in their install places, and starting programs: detached, with
// every argument handed over as it stands.
#include "Programs.h"
#include "FakePrograms.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder: the fakes record into records/, and the programs object
// takes root/ and home/ as the system root and the home folder it searches.
class ProgramsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir().mkpath(path(u"records"_s)));
    }

    QString path(const QString& relative) const { return folder.filePath(relative); }

    // Declared before the two members that call path(), because members are initialised in
    // declaration order and they need the folder first.
    QTemporaryDir folder;
    TFakePrograms fakes{path(u"records"_s)};
    TDesktopPrograms programs{path(u"root"_s), path(u"home"_s)};
};

TEST_F(ProgramsTest, SpreadsheetProgramsComeInTheirOrderOnlyWhenTheyCanRun)
{
    const TScopedEnvironment onPath("PATH", path(u"bin1"_s) + u':' + path(u"bin2"_s));
    // Before any fake is written nothing can be found, neither on PATH nor in the install places.
    EXPECT_EQ(programs.FindSpreadsheetPrograms(), QStringList());

    for (const QString& name :
         {u"bin1/soffice"_s, u"bin1/gnumeric"_s, u"bin2/libreoffice"_s, u"bin2/localc"_s, u"bin2/soffice"_s,
          u"root/opt/libreoffice7.6/program/soffice"_s, u"root/opt/libreoffice24.8/program/soffice"_s,
          u"root/var/lib/flatpak/exports/bin/org.libreoffice.LibreOffice"_s,
          u"home/.local/share/flatpak/exports/bin/org.libreoffice.LibreOffice"_s})
        fakes.Write(path(name), QFileInfo(name).fileName());
    // Neither a file that may not run nor a build folder without its program counts.
    QFile snap(path(u"root/snap/bin/libreoffice"_s));
    ASSERT_TRUE(QDir().mkpath(path(u"root/snap/bin"_s)) && snap.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir().mkpath(path(u"root/opt/libreoffice-docs"_s)));
    ASSERT_TRUE(QDir().mkpath(path(u"bin1/localc"_s)));
    // Names outrank PATH order: libreoffice from bin2 comes before soffice from bin1, then localc,
    // then gnumeric, and bin2/soffice is left out as a second soffice. Versions under opt come
    // newest first, 24.8 before 7.6, and the system Flatpak comes before the user's. The snap file
    // without execute rights and the folders named localc and libreoffice-docs are absent.
    EXPECT_EQ(programs.FindSpreadsheetPrograms(),
              QStringList({path(u"bin2/libreoffice"_s), path(u"bin1/soffice"_s), path(u"bin2/localc"_s),
                           path(u"bin1/gnumeric"_s), path(u"root/opt/libreoffice24.8/program/soffice"_s),
                           path(u"root/opt/libreoffice7.6/program/soffice"_s),
                           path(u"root/var/lib/flatpak/exports/bin/org.libreoffice.LibreOffice"_s),
                           path(u"home/.local/share/flatpak/exports/bin/org.libreoffice.LibreOffice"_s)}));
}

TEST_F(ProgramsTest, ArgumentsArriveAsTheyStand)
{
    fakes.Write(path(u"bin/calc"_s), u"calc"_s);
    // Quotes, spaces, a semicolon, command substitution, backticks, a wildcard, an empty string
    // and non-ASCII text must each arrive unchanged and in their place.
    const QStringList arguments = {u"--infilter=CSV:59,34,1,1,1/4,1031"_s,
                                   u"/data/-a b 'c' \"d\";e$(touch pwned)`id`*.csv"_s, QString(), u"Ümläut °C"_s};
    const TScopedEnvironment onPath("PATH", path(u"bin"_s));
    const QString workingFolder = QDir::currentPath();
    // With records/ as the working folder, a shell that ran the substitution would create its file
    // there, where the check below looks.
    ASSERT_TRUE(QDir::setCurrent(path(u"records"_s)));
    EXPECT_TRUE(programs.StartProgram(u"calc"_s, arguments));
    EXPECT_EQ(fakes.Arguments(u"calc"_s), arguments);
    EXPECT_FALSE(QFile::exists(path(u"records/pwned"_s)));
    QDir::setCurrent(workingFolder);
}

TEST_F(ProgramsTest, ProgramsThatCannotRunAreNotStarted)
{
    TFakePrograms::WriteBroken(path(u"bin/broken"_s));
    // QFile creates this script without execute permission, so it must not start even though it
    // begins with #!/bin/sh.
    QFile notExecutable(path(u"bin/plain"_s));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("#!/bin/sh\n");
    notExecutable.close();
    const TScopedEnvironment onPath("PATH", path(u"bin"_s));
    // Each of these must fail: names found nowhere, a folder, a path whose folder does not exist,
    // and the empty string.
    for (const QString& program : {u"missing"_s, u"broken"_s, path(u"bin/broken"_s), u"plain"_s, path(u"bin"_s),
                                   path(u"nowhere/calc"_s), QString()}) {
        SCOPED_TRACE(program.toStdString());
        EXPECT_FALSE(programs.StartProgram(program, {u"file.csv"_s}));
    }
}

TEST_F(ProgramsTest, StartingDoesNotWaitForTheProgram)
{
    // The program records only after the go file exists, which is made once the start has returned.
    const QString go = path(u"go"_s);
    fakes.WriteWaiting(path(u"bin/calc"_s), u"calc"_s, go);
    // True must come back while go is still missing; a start that waited for the program would
    // never return.
    ASSERT_TRUE(programs.StartProgram(path(u"bin/calc"_s), {u"file.csv"_s}));
    QFile goFile(go);
    ASSERT_TRUE(goFile.open(QIODevice::WriteOnly));
    EXPECT_EQ(fakes.Arguments(u"calc"_s), QStringList{u"file.csv"_s});
}

} // namespace
