// What an analysis window words: its caption, the title line of its chart, the status bar, the readout under the
// mouse and the statistics of the stretch in view, in the user's language.
#pragma once

#include "ChannelLayout.h"
#include "Statistics.h"
#include "Viewport.h"
#include "YearView.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// The dates the caption names: a day (no last date), or a range and the number of its files; none: no analysis.
struct TCaption
{
    std::optional<TDateTime> From;
    std::optional<TDateTime> To;
    int FilesFound = 0;
};

QString CaptionText(const TCaption& caption, const TLanguage& language);
/// The values chart's title line: "15. Juni 2024", "Juni 2024", "2024", or every day a scrolled stretch touches.
QString TitleText(const TTitle& title, const TLanguage& language);
/// The log file, or the first and last file of a range, as the status bar shows them; empty without one.
QString StatusText(const TLogAnalysis& analysis);

/// What a window shows, for the texts that word it.
struct TShownAnalysis
{
    const TLogAnalysis& Analysis;
    const TViewport& View;
    const TChannelLayout& Channels;
    const TYearView& Years;
    const ChildSettings& Settings;
    const TLanguage& Language;
};

/// The time, then a line for each ticked channel with a value there; empty when there is none. In the year span the
/// day's means and the month's totals.
QStringList ReadoutLines(const TShownAnalysis& shown, TDateTime at);

struct TChannelStatistics
{
    TChannel Channel;
    TChannelFigures Figures;
};
/// For each ticked measured channel (in the display order) its figures over the stretch in view.
std::vector<TChannelStatistics> ViewStatistics(const TShownAnalysis& shown);
/// Volume or Energy of the stretch in view.
double ViewTotal(const TShownAnalysis& shown, TChannel total);
/// The statistics as the window shows and copies them: a line of headings (channel, minimum, its time, maximum, its
/// time, mean, time on, starts), then a line a ticked channel, in words and with units.
QList<QStringList> StatisticsTable(const TShownAnalysis& shown);
/// Volume and Energy of the stretch in view, a line each, in words.
QStringList StatisticsTotals(const TShownAnalysis& shown);
/// The stretch in view: "15.05.2008 06:00 – 15.05.2008 18:00".
QString StatisticsStretch(const TViewport& view);
