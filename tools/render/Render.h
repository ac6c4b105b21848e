// Drawing what an analysis window shows for a day or a range into a picture file, without a window on the screen.
#pragma once

#include "DateTime.h"
#include "Error.h"
#include "Spans.h"
#include "TextTable.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TRenderOptions
{
    TTextRow Language = RowGerman;
    /// Channel names as given ("T1", "power"); empty for every measured channel that has values in view.
    QStringList Channels;
    TSpan Span = SpanDay;
    /// In the year span, the year before beside the year shown.
    bool CompareYearBefore = false;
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

/// Arguments that make no sense; the reason is in English, as the usage text.
struct TUsageError
{
    QString Reason;
};

/// The options from the command line after the program's name; raises TUsageError when they are wrong.
TRenderOptions ParseRenderArguments(const QStringList& arguments);

/// Told of a file of a range that does not load, with its message in the chosen language.
using TWarning = std::function<void(const QString& message)>;

/// Loads the day or the range into an analysis window the size of the picture, shows the span and the channels and
/// saves the picture as the window's Save command does. A further file of a range that does not load goes to
/// `warning` and is left out; the failure that stopped it comes back, and a settings file that is none raises it.
std::optional<TError> RenderChart(const TRenderOptions& options, const TLanguage& language, const TWarning& warning);

extern const char RenderUsage[];
