// Drawing what an analysis window shows for a day or a range into a picture file, without a window on the screen.
#pragma once

#include "DateTime.h"
#include "Error.h"
#include "TextTable.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct TRenderOptions
{
    TTextRow Language = RowGerman;
    /// Channel names as given ("T1", "power"); empty for every measured channel that has values in view.
    QStringList Channels;
    /// The item of the span box: 0 one hour, 1 three hours, 2 eight hours, 3 one day, 4 one month.
    int Span = 3;
    /// The day (and, in the hour spans, the first hour) to show; none for the first loaded day.
    std::optional<TDateTime> At;
    /// The two charts together, as the picture shows them when both hold series.
    QSize Size{1200, 800};
    /// An INI file to take the window's settings from; empty for the user's own settings.
    QString SettingsFile;
    QString Out;
    QString First;
    QString Last;
};

/// The options from the command line after the program's name; raises TError with the reason when they are wrong
/// (wrong usage, reported in English).
TRenderOptions ParseRenderArguments(const QStringList& arguments);

/// Loads the day or the range into an analysis window the size of the picture, shows the span and the channels and
/// saves the picture as the window's Save command does. A further file of a range that does not load goes to
/// `warning` and is left out; every other failure raises TError with its message in the current language.
void RenderChart(const TRenderOptions& options, const TErrorHandler& warning);

extern const char RenderUsage[];
