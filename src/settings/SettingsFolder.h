// Where the settings of the user and the user's own folder are on this platform.
#pragma once

#include <QString>

/// The maker and the program, as the settings folder and file are named (Varno/Quellix.ini). The viewer's application
/// object takes them as its names, so that the folders Qt finds for it (the cache) are named alike.
inline const QString OrganisationName = QStringLiteral("Varno");
inline const QString ApplicationName = QStringLiteral("Quellix");

/// The folder below which the program keeps its settings folder: $XDG_CONFIG_HOME, else ~/.config;
/// empty when neither is known.
QString UserSettingsBaseFolder();

/// The user's home folder with a trailing '/': where log files are looked for until they were opened from a folder.
QString UserHomeFolder();
