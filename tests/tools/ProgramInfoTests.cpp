// Every program answers --help with its usage and --version with the product and the project's version, with exit
// status 0 and without a display: the manual pages are made from both while building.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A program's name as it must print it, and the path of its binary; the path macros must expand to
// string literals for QStringLiteral.
struct TProgram
{
    QString name;
    QString path;
};

const TProgram programs[] = {
    {u"quellix"_s, QStringLiteral(QUELLIX_VIEWER)},
    {u"quellix-report"_s, QStringLiteral(QUELLIX_REPORT)},
    {u"quellix-render"_s, QStringLiteral(QUELLIX_RENDER)},
    {u"quellix-make-samples"_s, QStringLiteral(QUELLIX_MAKE_SAMPLES)},
};

struct TAnswer
{
    // Stays -1 when the program did not finish within the wait or did not exit normally, so a hang
    // or a crash fails the exit-status check.
    int exitCode = -1;
    QString output;
    QString errors;
};

TAnswer ask(const TProgram& program, const QString& option)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform plugin chosen, a program that needed a display
    // would fail here.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program.path, {option});
    TAnswer answer;
    if (process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit)
        answer.exitCode = process.exitCode();
    // Output is read even after a failed wait, so the assertions can show whatever came.
    answer.output = QString::fromUtf8(process.readAllStandardOutput());
    answer.errors = QString::fromUtf8(process.readAllStandardError());
    return answer;
}

TEST(ProgramInfoTest, VersionNamesProgramProductProjectVersionAndLicence)
{
    for (const TProgram& program : programs) {
        SCOPED_TRACE(program.name.toStdString());
        const TAnswer answer = ask(program, u"--version"_s);
        EXPECT_EQ(answer.exitCode, 0);
        // Only the first line is compared: the name, the product in brackets and the version from
        // the build.
        EXPECT_EQ(answer.output.section(u'\n', 0, 0),
                  program.name + u" (Varno Quellix 1) "_s + QStringLiteral(QUELLIX_PROJECT_VERSION));
        EXPECT_TRUE(answer.output.contains(u"GPL-3.0-or-later"_s)) << qPrintable(answer.output);
        EXPECT_EQ(answer.errors, QString());
    }
}

TEST(ProgramInfoTest, HelpShowsTheUsageWithBothOptions)
{
    for (const TProgram& program : programs) {
        SCOPED_TRACE(program.name.toStdString());
        const TAnswer answer = ask(program, u"--help"_s);
        EXPECT_EQ(answer.exitCode, 0);
        // The blank after the name keeps "quellix" from matching the usage of "quellix-report".
        EXPECT_TRUE(answer.output.startsWith(u"Usage: "_s + program.name + u' ')) << qPrintable(answer.output);
        // Two leading blanks and one after: the option as an indented entry of the option list.
        EXPECT_TRUE(answer.output.contains(u"  --help "_s));
        EXPECT_TRUE(answer.output.contains(u"  --version "_s));
        EXPECT_EQ(answer.errors, QString());
    }
}

} // namespace
