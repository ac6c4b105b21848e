/*
 * Keeps which channels are ticked and whether daily totals may be, and from these sets the titles
 * and ranges of the value axes. LayOut joins the ticked channels' units into titles and decides
 * the side of the other measured values. It then sets the outputs chart's margins from the width
 * last given to SetOutputsChartWidth and the values chart's axis maxima. With dynamic scaling it
 * fits both value axes to the values shown and sets those margins again.
 */
#include "ChannelLayout.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

bool TChannelLayout::SetTicked(TChannel channel, bool ticked)
{
    // A call that repeats the current state reports no change.
    if (Ticked[channel] == ticked)
        return false;
    Ticked[channel] = ticked;
    return true;
}

void TChannelLayout::Clear()
{
    // All fifteen: a daily total left ticked from the month span would come back on the next range.
    Ticked.fill(false);
    TotalsEnabled = false;
}

int TChannelLayout::OutputsMargin(TSide side, const TChart& values) const
{
    const int width = OutputsChartWidth;
    // Thresholds run from widest down, and the first one the width exceeds gives the margin.
    // Example: a left maximum of 1500 at width 900 fails 1190, passes 730, and gives 5.
    const auto firstExceeded = [width](std::initializer_list<std::pair<int, int>> thresholds, int otherwise) {
        for (const auto& [threshold, margin] : thresholds) {
            if (width > threshold)
                return margin;
        }
        return otherwise;
    };
    if (side == TSide::Left) {
        // Below 1000 the left margin is 3 at any width.
        if (values.LeftAxis().Maximum < 1000)
            return 3;
        return firstExceeded({{1190, 4}, {730, 5}}, 6);
    }
    if (values.RightAxis().Maximum < 1000)
        return firstExceeded({{1450, 5}, {1020, 6}, {800, 7}, {650, 8}}, 9);
    return firstExceeded({{1450, 6}, {1100, 7}, {935, 8}, {775, 9}, {680, 10}, {590, 11}}, 12);
}

void TChannelLayout::applyOutputsMargins(TChart& outputs, const TChart& values, bool othersOnRight) const
{
    TMargins margins = outputs.Margins();
    // With nothing on the right axis its margin stays at 3.
    margins.Right = othersOnRight ? OutputsMargin(TSide::Right, values) : 3;
    margins.Left = OutputsMargin(TSide::Left, values);
    outputs.SetMargins(margins);
}

void TChannelLayout::SetFixedRange(TValueAxis& axis, const ChildSettings& settings)
{
    // An empty or reversed range from the settings would leave no room to draw: keep at least one unit.
    axis.Minimum = std::min(settings.AxisMin, settings.AxisMax);
    // Example: AxisMin 10 and AxisMax 10 give 10 to 11; 20 and 5 give 5 to 20.
    axis.Maximum = std::max<double>(std::max(settings.AxisMin, settings.AxisMax), axis.Minimum + 1);
}

void TChannelLayout::LayOut(TChart& values, TChart& outputs, const std::array<QString, ChannelCount>& units,
                            const ChildSettings& settings,
                            const std::function<void(TChannel, TVerticalAxis)>& setAxis) const
{
    // Joins the units of the ticked channels with three spaces, skipping a unit already in the
    // title and, when asked, empty units. Example: ticked units °C, °C and % give "°C   %".
    // anyTicked is set even when no unit was added.
    const auto groupTitle = [&](std::span<const TChannel> group, bool skipEmpty, bool& anyTicked) {
        QString title;
        anyTicked = false;
        for (TChannel channel : group) {
            if (!Ticked[channel])
                continue;
            anyTicked = true;
            const QString& unit = units[channel];
            if ((!unit.isEmpty() && title.contains(unit)) || (skipEmpty && unit.isEmpty()))
                continue;
            title = title.isEmpty() ? unit : title + QStringLiteral("   ") + unit;
        }
        return title;
    };
    bool anyInput, anyOther, anyOutput;
    const QString inputsTitle = groupTitle(ChannelsOf(TChannelGroup::Input), false, anyInput);
    const QString othersTitle = groupTitle(ChannelsOf(TChannelGroup::OtherMeasuredValue), false, anyOther);
    const QString outputsTitle = groupTitle(ChannelsOf(TChannelGroup::Output), true, anyOutput);

    TValueAxis left = values.LeftAxis();
    TValueAxis right = values.RightAxis();
    TValueAxis outputsLeft = outputs.LeftAxis();
    left.Title = inputsTitle;
    right.Title.clear();
    outputsLeft.Title = outputsTitle;
    // The others take the right axis only beside ticked inputs; otherwise their units follow the
    // inputs' units on the left.
    const bool othersOnRight = anyInput && anyOther;
    if (othersOnRight)
        right.Title = othersTitle;
    else if (!othersTitle.isEmpty())
        left.Title = left.Title.isEmpty() ? othersTitle : left.Title + QStringLiteral("   ") + othersTitle;
    values.SetLeftAxis(left);
    values.SetRightAxis(right);
    outputs.SetLeftAxis(outputsLeft);
    applyOutputsMargins(outputs, values, othersOnRight);

    // Every channel of the group is placed, ticked or not.
    for (TChannel channel : ChannelsOf(TChannelGroup::OtherMeasuredValue))
        setAxis(channel, othersOnRight ? TVerticalAxis::Right : TVerticalAxis::Left);

    if (!settings.DynamicScaling)
        return;
    for (auto [get, set, side] : {std::tuple{&TChart::LeftAxis, &TChart::SetLeftAxis, TVerticalAxis::Left},
                                  std::tuple{&TChart::RightAxis, &TChart::SetRightAxis, TVerticalAxis::Right}}) {
        TValueAxis axis = (values.*get)();
        double minimum = 0, maximum = 0;
        values.ValueRange(side, minimum, maximum);
        axis.Automatic = false;
        // Example: values from 3.4 to 17.6 give an axis from 2.8 to 18.
        axis.Minimum = std::floor(minimum) - 0.2;
        axis.Maximum = std::trunc(maximum) + 1;
        (values.*set)(axis);
    }
    // The maxima just changed, and the margins depend on them.
    applyOutputsMargins(outputs, values, othersOnRight);
    // With no values channel ticked, the left axis gets the settings' fixed range.
    if (!anyInput && !anyOther) {
        left = values.LeftAxis();
        SetFixedRange(left, settings);
        values.SetLeftAxis(left);
    }
}
