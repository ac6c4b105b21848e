// Which channels a window shows, and how its two charts lay out their value axes for them.
#pragma once

#include "Channel.h"
#include "Chart.h"
#include "Settings.h"

#include <array>
#include <functional>

class TChannelLayout
{
public:
    bool IsTicked(TChannel channel) const { return Ticked[channel]; }
    /// Gives back whether it changed.
    bool SetTicked(TChannel channel, bool ticked);
    /// Volume and Energy can be ticked only in the month and year spans; the others always.
    bool IsEnabled(TChannel channel) const { return !IsDailyTotal(channel) || TotalsEnabled; }
    void EnableTotals(bool enabled) { TotalsEnabled = enabled; }
    /// Nothing ticked, the totals disabled.
    void Clear();

    /// The width of the outputs chart in pixels, which its margins follow.
    void SetOutputsChartWidth(int width) { OutputsChartWidth = width; }
    enum class TSide
    {
        Left,
        Right
    };
    /// The outputs chart's margin on one side, in percent, so that its plot area lines up with the values chart.
    int OutputsMargin(TSide side, const TChart& values) const;

    /// The axes for the ticked channels: the units of the temperatures on the left of the values chart, those of the
    /// other values on the right beside temperatures or else on the left too, those of the outputs on the left of the
    /// outputs chart; `setAxis` puts a channel's series on its side. With dynamic scaling each value axis spans the
    /// values shown.
    void LayOut(TChart& values, TChart& outputs, const std::array<QString, ChannelCount>& units,
                const ChildSettings& settings, const std::function<void(TChannel, TVerticalAxis)>& setAxis) const;
    /// The value axis with the fixed range AxisMin to AxisMax of the settings.
    static void SetFixedRange(TValueAxis& axis, const ChildSettings& settings);

private:
    void applyOutputsMargins(TChart& outputs, const TChart& values, bool othersOnRight) const;

    std::array<bool, ChannelCount> Ticked{};
    bool TotalsEnabled = false;
    int OutputsChartWidth = 0;
};
