#include "SettingsFolder.h"

#include "SystemPath.h"

#include <QDir>

QString UserSettingsBaseFolder()
{
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and ignored like an unset one.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return configHome;
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.config");
}

QString UserHomeFolder()
{
    // As the system has it, so that a home named in Latin-1 names itself.
    const QByteArray home = qgetenv("HOME");
    return QDir::cleanPath(home.isEmpty() ? QDir::homePath() : PathFromSystem(home)) + u'/';
}
