/*
 * Works out each loaded day's time-weighted mean of every measured channel, spread over threads,
 * and turns a year of days into chart series. Each series is made on its owning chart (outputs or
 * values) and stays out of it until Show. Each day gives a point at noon, and each month gives a
 * bar of its summed Volume or Energy. The year before is moved on by a year's length so that its
 * months line up with the year shown. The means come in ready-made from DailyMeans, so two roles
 * of one year share them.
 */
#include "YearSeries.h"

#include "AnalysisSeries.h"

#include "ChannelSettings.h"
#include "Statistics.h"
#include "TextTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Halfway to white: the year before beside the year shown.
TColour lighter(TColour colour)
{
    // Each of the three colour bytes is averaged with 0xFF and the top byte stays 0; for example,
    // a byte of 0x40 becomes (0x40 + 0xFF) / 2 = 0x9F.
    TColour result = 0;
    for (int shift = 0; shift < 24; shift += 8)
        result |= ((((colour >> shift) & 0xFF) + 0xFF) / 2) << shift;
    return result;
}

} // namespace

std::vector<TDayMeans> DailyMeans(std::span<const TDay* const> days)
{
    // A year of one-minute logs holds millions of records.
    std::vector<TDayMeans> means(days.size());
    // Worker k takes days k, k + step, k + 2·step and so on, so each element of means is written
    // by exactly one thread. FiguresOf sees only that day, from its midnight to the next.
    const auto work = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < days.size(); i += step) {
            const TDateTime midnight = std::floor(days[i]->StartDate);
            for (const TChannel channel : MeasuredChannels) {
                const TChannelFigures figures = FiguresOf(days.subspan(i, 1), channel, midnight, midnight + 1);
                if (figures.HasValues)
                    means[i][channel] = figures.Mean;
            }
        }
    };
    // hardware_concurrency may report 0, so at least the calling thread works. With 4 workers,
    // three helpers take offsets 1 to 3 and this thread takes 0.
    const std::size_t workers = std::max(1u, std::thread::hardware_concurrency());
    {
        // Joined before the means are handed on.
        std::vector<std::jthread> helpers;
        for (std::size_t worker = 1; worker < workers; ++worker)
            helpers.emplace_back(work, worker, workers);
        work(0, workers);
    }
    return means;
}

TYearSeries::TYearSeries(std::span<const TDay* const> days, std::vector<TDayMeans> means, int year, TRole role,
                         TChart& values, TChart& outputs)
    : Year(year), Role(role), Means(std::move(means)), Values(values), Outputs(outputs)
{
    // The year before is drawn in the year shown.
    const TDateTime shift = role == TRole::Before ? EncodeDate(year + 1, 1, 1) - EncodeDate(year, 1, 1) : 0;
    // Every channel gets a series and the state dsNone; channels that are not measured keep both
    // unchanged.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        Slots[channel].Series = std::make_unique<TSeries>(IsOutput(channel) ? outputs : values,
                                                          IsDailyTotal(channel) ? TSeriesKind::Bar : TSeriesKind::Line);
        Slots[channel].State = dsNone;
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        const TDay* day = days[i];
        const TDateTime midnight = std::floor(day->StartDate);
        // A line from day to day, across days without a file too: a day alone would be no line at all.
        const TDateTime noon = midnight + 0.5 + shift;
        for (const TChannel channel : MeasuredChannels) {
            TSlot& slot = Slots[channel];
            // The slot's state is the minimum, in the enum's order, of its current state and each
            // day's state for the channel.
            slot.State = std::min(slot.State, day->Channels[channel].State);
            const std::optional<double> mean = Means[i][channel];
            if (!mean)
                continue;
            // An output's mean percentage stands in its lane as the day's bars do.
            slot.Series->Points().Append(noon, IsOutput(channel) ? LaneBase(OutputNumber(channel)) + *mean * 0.1 + 0.5
                                                                 : *mean);
        }
        // Row 0 sums Volume and row 1 sums Energy; they are read back as Totals[total - Volume],
        // indexed by month minus one.
        const int month = DecodeDate(midnight).Month;
        Totals[0][month - 1] += day->VolumeSum;
        Totals[1][month - 1] += day->EnergySum;
    }
    // Without days no month bars are made, and Volume and Energy keep dsNone.
    if (days.empty())
        return;
    // The bars of a month stand in its middle, or beside each other when two years are compared.
    const double place = role == TRole::Alone ? 0.5 : role == TRole::BesideBefore ? 0.7 : 0.3;
    for (int month = 1; month <= 12; ++month) {
        const TDateTime start = EncodeDate(year, month, 1) + shift;
        const TDateTime length =
            (month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1)) - EncodeDate(year, month, 1);
        for (const TChannel total : DailyTotals)
            Slots[total].Series->Points().Append(start + place * length, Totals[total - Volume][month - 1]);
    }
    // With at least one day, both totals report values even where every month sums to 0.
    Slots[Volume].State = Slots[Energy].State = dsValues;
}

// A repeated Show adds nothing, because AddSeries ignores a series already in its chart.
TDataState TYearSeries::Show(TChannel channel)
{
    TSeries& series = *Slots[channel].Series;
    series.Owner().AddSeries(series);
    return Slots[channel].State;
}

void TYearSeries::Hide(TChannel channel)
{
    TSeries& series = *Slots[channel].Series;
    series.Owner().RemoveSeries(series);
}

// Daily totals are always bars on 0. Outputs become bars in their lane under RShowBars, and
// non-input channels become bars under OthersShowBars; every other series is a line.
void TYearSeries::ApplySettings(const ChildSettings& settings, const TLanguage& language)
{
    const bool before = Role == TRole::Before;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        TSlot& slot = Slots[channel];
        TSeries& series = *slot.Series;
        const bool output = IsOutput(channel);
        if (IsDailyTotal(channel))
            MakeBars(series, 0, false);
        else if (output ? settings.RShowBars
                        : ChannelTable[channel].Group != TChannelGroup::Input && settings.OthersShowBars)
            MakeBars(series, output ? LaneBase(OutputNumber(channel)) : 0, false);
        else
            MakeLine(series, false);
        // Narrower bars let the bars at 0.3 and 0.7 of a month stand side by side.
        if (series.Kind() == TSeriesKind::Bar && Role != TRole::Alone)
            series.SetBarWidthPercent(40);
        series.SetDashed(before);
        const QString title = ChannelTitle(settings, TChannel(channel), language);
        const auto colour = static_cast<TColour>(ColourOf(settings, TChannel(channel)));
        // Beside another year, each names its own.
        ApplyLook(series, Role == TRole::Alone ? title : title + u' ' + QString::number(Year), settings.LineWidth,
                  before ? lighter(colour) : colour);
    }
}

// An output's axis is left as it is.
void TYearSeries::SetChannelAxis(TChannel channel, TVerticalAxis axis)
{
    if (!IsOutput(channel))
        Slots[channel].Series->SetAxis(axis);
}
