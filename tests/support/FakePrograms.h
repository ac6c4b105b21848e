// Fake programs for the tests: small scripts that record the arguments they were started with, and the
// desktop's programs with a record of what they started.
#pragma once

#include "Programs.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

/// Writes scripts that record their arguments in one folder, each under a label of its own.
class TFakePrograms
{
public:
    explicit TFakePrograms(QString recordFolder) : records(std::move(recordFolder)) {}

    /// An executable script at `path` that records its arguments under `label`.
    void Write(const QString& path, const QString& label) const
    {
        writeExecutable(path, "#!/bin/sh\n" + recordCommand(label));
    }

    /// An executable script that records its arguments only once `goFile` exists, or "gave up" after ten seconds.
    void WriteWaiting(const QString& path, const QString& label, const QString& goFile) const
    {
        writeExecutable(path, "#!/bin/sh\ni=0\nwhile [ ! -e '" + QFile::encodeName(goFile) +
                                  "' ] && [ $i -lt 200 ]; do /bin/sleep 0.05; i=$((i+1)); done\n"
                                  "[ -e '" +
                                  QFile::encodeName(goFile) + "' ] || set -- 'gave up'\n" + recordCommand(label));
    }

    /// An executable file that cannot be started: its interpreter does not exist.
    static void WriteBroken(const QString& path) { writeExecutable(path, "#!/nonexistent/interpreter\n"); }

    /// The arguments the program labelled so was started with; waits for it to record them and fails the test
    /// when it has not within ten seconds.
    QStringList Arguments(const QString& label) const
    {
        const QString record = QDir(records).filePath(label);
        if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000)) {
            ADD_FAILURE() << "the program " << label.toStdString() << " recorded no arguments";
            return {};
        }
        QFile file(record);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> fields = file.readAll().split('\0');
        fields.removeLast(); // after the last terminator
        QStringList arguments;
        for (const QByteArray& field : fields.mid(1))
            arguments << QFile::decodeName(field);
        EXPECT_EQ(fields.value(0).toInt(), arguments.size());
        return arguments;
    }

private:
    QByteArray recordCommand(const QString& label) const
    {
        const QByteArray record = QFile::encodeName(QDir(records).filePath(label));
        // The record appears in one step, complete.
        return "printf '%s\\0' \"$#\" \"$@\" > '" + record + ".part' && /bin/mv '" + record + ".part' '" + record +
               "'\n";
    }

    static void writeExecutable(const QString& path, const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    QString records;
};

/// Passes every call on to other programs and keeps the programs that started, in order.
class TRecordingPrograms : public TPrograms
{
public:
    explicit TRecordingPrograms(TPrograms& programs) : programs(programs) {}

    QStringList FindSpreadsheetPrograms() override { return programs.FindSpreadsheetPrograms(); }
    bool StartProgram(const QString& program, const QStringList& arguments) override
    {
        const bool started = programs.StartProgram(program, arguments);
        if (started)
            Started << program;
        return started;
    }

    QStringList Started;

private:
    TPrograms& programs;
};
