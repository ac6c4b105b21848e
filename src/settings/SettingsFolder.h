// Where the settings of the user and the program's own folder are on this platform.
#pragma once

#include <QString>

/// The folder below which the program keeps its settings folder: $XDG_CONFIG_HOME, else ~/.config;
/// empty when neither is known.
QString UserSettingsBaseFolder();

/// The folder of the program file with a trailing '/'. Needs the application object.
QString ProgramFolder();
