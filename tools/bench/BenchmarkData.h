// Generated one-minute logs, made once per benchmark run by the sample generator.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <stdexcept>

class TGeneratedDays
{
public:
    /// A daily file for each of `days` days from `firstDate` (yyyy-mm-dd), in year and month folders when nested.
    TGeneratedDays(bool nested, const QString& firstDate, int days)
    {
        QStringList arguments;
        if (nested)
            arguments << QStringLiteral("--layout") << QStringLiteral("nested");
        arguments << folder.path() << firstDate << QString::number(days);
        if (QProcess::execute(QStringLiteral(QUELLIX_MAKE_SAMPLES), arguments) != 0)
            throw std::runtime_error("the sample generator failed");
    }

    QString Path() const { return folder.path(); }

    QStringList Files() const
    {
        QStringList files;
        collect(QDir(folder.path()), files);
        files.sort();
        return files;
    }

private:
    static void collect(const QDir& dir, QStringList& files)
    {
        for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.isDir())
                collect(QDir(entry.filePath()), files);
            else
                files << entry.filePath();
        }
    }

    QTemporaryDir folder;
};

/// 366 daily files from 2024-01-01.
class TGeneratedYear : public TGeneratedDays
{
public:
    explicit TGeneratedYear(bool nested) : TGeneratedDays(nested, QStringLiteral("2024-01-01"), 366) {}
};
