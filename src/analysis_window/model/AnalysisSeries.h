// The series that show an analysis in the two charts: made from the points of the days in view when they come into
// view, styled by the window's settings, and let go when they leave it.
#pragma once

#include "Chart.h"
#include "LogAnalysis.h"
#include "Settings.h"

#include <array>
#include <memory>
#include <vector>

/// Where the outputs chart's axis names lane k: a whole multiple of 5 above its base.
constexpr double LaneLabelValue(int lane)
{
    return LaneBase(lane) + 5.5;
}

inline constexpr std::array<QStringView, OutputCount> LaneLabels = {u"R1", u"R2", u"R3", u"RErr"};

/// The range of the outputs chart's axis, which shows the four lanes and nothing else.
inline constexpr double LaneAxisMinimum = -2;
inline constexpr double LaneAxisMaximum = 57;

/// Gives the series the look bars have in both charts: standing on `base`, 75 % wide, not stacked.
void MakeBars(TSeries& series, double base, bool outline);
void MakeLine(TSeries& series, bool stairs);
/// Gives the series its title, colour and, as a line, its width.
void ApplyLook(TSeries& series, const QString& title, int lineWidth, TColour colour);

/// The daily totals of a month: a point at noon of each calendar day, the day's total or 0 without a day.
TSeriesPoints MonthTotalPoints(const TMonth& month, TChannel total);

class TAnalysisSeries
{
public:
    TAnalysisSeries(TChart& values, TChart& outputs);
    TAnalysisSeries(const TAnalysisSeries&) = delete;
    TAnalysisSeries& operator=(const TAnalysisSeries&) = delete;

    /// Puts the series of the channel into the charts: one for each day that overlaps the stretch from `from` to
    /// `to`, an output's in its lane of the outputs chart, or for Volume and Energy one for each month that overlaps
    /// it. Only the first is listed in the legend. Gives back the best data state of what was shown, dsNone when
    /// nothing was. The channel's series shown before go.
    TDataState Show(const TLogAnalysis& analysis, TChannel channel, TDateTime from, TDateTime to,
                    const ChildSettings& settings, const TLanguage& language);
    void Hide(TChannel channel);
    /// Lets every series go, before the analysis does.
    void Clear();
    void SetAxis(TChannel channel, TVerticalAxis axis);
    /// Titles, colours, line width and bar styles of the series shown; a default label names its channel in the
    /// language.
    void ApplySettings(const ChildSettings& settings, const TLanguage& language);
    /// The day changed (following its file): its series shown take its points now, and so do its month's totals.
    void Refresh(const TLogAnalysis& analysis, const TDay& day);

private:
    struct TShown
    {
        /// The day shown, or for a month's totals its month.
        const TDay* Day;
        const TMonth* Month;
        std::unique_ptr<TSeries> Series;
    };
    void style(TChannel channel, TSeries& series, bool total, const ChildSettings& settings,
               const TLanguage& language) const;

    TChart& Values;
    TChart& Outputs;
    std::array<std::vector<TShown>, ChannelCount> Shown;
};
