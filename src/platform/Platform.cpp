/*
 * Builds the desktop services first, then points the platform's references at them.
 */
#include "Platform.h"

#include <QDir>

PlatformDetail::TDesktopServices::TDesktopServices() : InstalledPrograms(QStringLiteral("/"), QDir::homePath()) {}

TDesktopPlatform::TDesktopPlatform() : TPlatform{QtDialogs, QtBoxes, InstalledPrograms} {}
