/*
 * Finds spreadsheet programs and starts programs without waiting for them. Names looked up on PATH
 * come first, in a fixed order; then come LibreOffice's own builds under Root's opt folder, newest
 * version first, then the Flatpak exports below Root and Home and the Snap one below Root. A place
 * off PATH counts only when an executable regular file is there.
 */
#include "Programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace {

bool isExecutableFile(const QString& path)
{
    const QFileInfo file(path);
    // isExecutable alone would also pass a folder, which has its search bit set.
    return file.isFile() && file.isExecutable();
}

} // namespace

TDesktopPrograms::TDesktopPrograms(QString root, QString home) : Root(std::move(root)), Home(std::move(home)) {}

QStringList TDesktopPrograms::FindSpreadsheetPrograms()
{
    QStringList found;
    for (const char* name : {"libreoffice", "soffice", "localc", "gnumeric"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            found << path;
    }

    // LibreOffice's own packages install into /opt/libreofficeX.Y; the highest version is the newest.
    const QDir opt(QDir(Root).filePath(QStringLiteral("opt")));
    const QString prefix = QStringLiteral("libreoffice");
    QStringList builds = opt.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    // Example: libreoffice7.10 gives version 7.10, which sorts above 7.6 as numbers, not as text;
    // a folder with no number after the prefix gives an empty version, which sorts below the
    // others.
    const auto version = [&](const QString& folder) { return QVersionNumber::fromString(folder.mid(prefix.size())); };
    std::sort(builds.begin(), builds.end(),
              [&](const QString& a, const QString& b) { return version(a) > version(b); });
    QStringList places;
    for (const QString& build : builds)
        places << opt.filePath(build + QStringLiteral("/program/soffice"));
    const QString flatpakExport = QStringLiteral("flatpak/exports/bin/org.libreoffice.LibreOffice");
    places << QDir(Root).filePath(QStringLiteral("var/lib/") + flatpakExport)
           << QDir(Home).filePath(QStringLiteral(".local/share/") + flatpakExport)
           << QDir(Root).filePath(QStringLiteral("snap/bin/libreoffice"));
    for (const QString& place : places) {
        if (isExecutableFile(place))
            found << place;
    }
    return found;
}

bool TDesktopPrograms::StartProgram(const QString& program, const QStringList& arguments)
{
    // An empty program name is refused without trying; otherwise the result is whether
    // startDetached got the process running.
    return !program.isEmpty() && QProcess::startDetached(program, arguments);
}
