// The analysis view model without a window or an application object: loading, the channels, the axes, the caption,
// the readout and the headers of an output.
#include "LogFixtures.h"

#include "AnalysisViewModel.h"
#include "ChannelSettings.h"
#include "ChartOutput.h"
#include "FailingAllocation.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own folder, language and model. The language is declared before the model so
// that it is built first, as the model is constructed with it; tests that call language.SetRow see
// the model's captions and titles change with it.
class ModelTest : public testing::Test
{
protected:
    // Dynamic scaling is off for every test but the one that switches it on again, so the left
    // axis takes its bounds from the settings rather than from the ticked data.
    void SetUp() override
    {
        ChildSettings settings;
        settings.DynamicScaling = false;
        model.ApplySettings(settings);
    }

    // Loads the sample day as the file of 15 May 2008, on its own: no last file of a range and no
    // progress callback. The load's report is not checked here; the path is returned for tests
    // that want to touch the file again.
    QString loadSampleDay()
    {
        const QString path = folder.Write(u"20080515.csv"_s, SampleDay());
        model.LoadLogs(path, {}, {});
        return path;
    }
    // Ticks or unticks as a click on the channel's box does; its failure, in English.
    QString click(TChannel channel)
    {
        // The new state is always the opposite of the current one, so calling click twice on a
        // channel leaves it as it was.
        const std::optional<TError> failure = model.SetTicked(channel, !model.Channels().IsTicked(channel));
        return failure ? failure->Message(English) : noError;
    }

    // Stands for success, so that an EXPECT_EQ against an expected message prints both texts when
    // it fails.
    const QString noError = u"(no error)"_s;
    TLogFolder folder;
    TLanguage language{RowEnglish};
    TAnalysisViewModel model{language};
};

// With no log loaded, a tick is refused and the box stays unticked; the caption is the one for a
// new window.
TEST_F(ModelTest, TickingWithoutAnAnalysisAsksForALogFile)
{
    EXPECT_EQ(click(T1), EnglishText(TxtMsgOpenLogFirst));
    EXPECT_FALSE(model.Channels().IsTicked(T1));
    EXPECT_EQ(model.WindowCaption(), EnglishText(TxtNew));
    EXPECT_FALSE(model.HasVisibleSeries());
    EXPECT_FALSE(model.CanOpenInSpreadsheet());
}

TEST_F(ModelTest, LoadingADayShowsItWholeWithNothingTickedAndTellsItsObservers)
{
    QStringList told;
    // All three connections are made before loading. The test checks only that each signal came at
    // least once, not their order or how often they came.
    QObject::connect(&model, &TAnalysisViewModel::captionChanged, &model, [&] { told << u"caption"_s; });
    QObject::connect(&model, &TAnalysisViewModel::viewportChanged, &model, [&] { told << u"slider"_s; });
    QObject::connect(&model, &TAnalysisViewModel::commandsChanged, &model, [&] { told << u"commands"_s; });
    loadSampleDay();
    EXPECT_TRUE(told.contains(u"caption"_s) && told.contains(u"slider"_s) && told.contains(u"commands"_s));
    EXPECT_TRUE(model.HasAnalysis());
    EXPECT_FALSE(model.HasVisibleSeries());
    EXPECT_TRUE(model.CanOpenInSpreadsheet());
    EXPECT_EQ(model.ValuesChart().BottomAxis().Minimum, EncodeDate(2008, 5, 15));
    EXPECT_EQ(model.OutputsChart().BottomAxis().Maximum, EncodeDate(2008, 5, 16));
    EXPECT_EQ(model.WindowCaption(), EnglishText(TxtAnalysisFrom) + u"15. May 2008."_s);
    // A caption that names the month in words names it in the language of the moment.
    language.SetRow(RowGerman);
    // Both the caption's fixed text and the month name come from the German row.
    EXPECT_EQ(model.WindowCaption(), GetTextOfRow(RowGerman, TxtAnalysisFrom) + u"15. Mai 2008."_s);
    // Switched back so that the title check below expects English.
    language.SetRow(RowEnglish);
    EXPECT_EQ(model.ValuesChart().TitleLines(), QStringList{u"15. May 2008"_s});
    // A single day offers four span items, without the month or the year, and its track bar is
    // disabled at 0 of 0.
    EXPECT_EQ(model.SpanItemCount(), 4);
    EXPECT_EQ(model.View().Span, SpanDay);
    EXPECT_EQ(model.Slider(), (TSlider{0, 0, false}));
    EXPECT_FALSE(model.Channels().IsEnabled(Volume));
}

TEST_F(ModelTest, AxesFollowTheTickedChannels)
{
    // The width is set before loading, so the first layout of the outputs chart already uses 900
    // pixels.
    model.Channels().SetOutputsChartWidth(900);
    loadSampleDay();
    for (TChannel channel : {T1, T2, Power})
        EXPECT_EQ(click(channel), noError);
    const TChart& values = model.ValuesChart();
    // Finds the Power series in the values chart by its title and gives its axis, or nullopt if
    // Power is not in the chart, so a missing series fails the comparison instead of dereferencing
    // end().
    const auto powerAxis = [&] {
        const QString power = ChannelTitle(model.GetSettings(), Power, language);
        const auto found = std::ranges::find(values.Series(), power, &TSeries::Title);
        return found != values.Series().end() ? std::optional((*found)->Axis()) : std::nullopt;
    };
    EXPECT_EQ(values.Series().size(), 3u);
    EXPECT_EQ(values.LeftAxis().Title, u"[°C]");
    EXPECT_EQ(values.RightAxis().Title, u"[kW]");
    EXPECT_EQ(powerAxis(), TVerticalAxis::Right);
    EXPECT_EQ(model.OutputsChart().Margins().Right, 7); // others on the right, below 1000, 900 pixels wide

    click(R1);
    ASSERT_EQ(model.OutputsChart().Series().size(), 1u);
    EXPECT_EQ(model.OutputsChart().LeftAxis().Title, u"[%]");

    // With both temperatures unticked, Power is the only series left. It moves to the left axis,
    // the right axis loses its title, and the outputs chart's right margin shrinks from 7 to 3.
    click(T1);
    click(T2);
    EXPECT_EQ(values.LeftAxis().Title, u"[kW]");
    EXPECT_TRUE(values.RightAxis().Title.isEmpty());
    EXPECT_EQ(powerAxis(), TVerticalAxis::Left);
    EXPECT_EQ(model.OutputsChart().Margins().Right, 3);
}

TEST_F(ModelTest, DynamicScalingRoundsOutwardsAndFixedScalingSurvivesAReversedRange)
{
    ChildSettings settings;
    settings.DynamicScaling = true;
    model.ApplySettings(settings);
    loadSampleDay();
    click(T1);
    EXPECT_DOUBLE_EQ(model.ValuesChart().LeftAxis().Minimum, 11.8);
    EXPECT_DOUBLE_EQ(model.ValuesChart().LeftAxis().Maximum, 62);
    // Unticking the only series makes the axis fall back to the settings' AxisMin and AxisMax.
    click(T1);
    EXPECT_DOUBLE_EQ(model.ValuesChart().LeftAxis().Minimum, settings.AxisMin);
    EXPECT_DOUBLE_EQ(model.ValuesChart().LeftAxis().Maximum, settings.AxisMax);

    settings.DynamicScaling = false;
    // A minimum above the maximum: the model shows the axis as 0 to 80 rather than reversed.
    settings.AxisMin = 80;
    settings.AxisMax = 0;
    model.ApplySettings(settings);
    click(T1);
    EXPECT_EQ(model.ValuesChart().LeftAxis().Minimum, 0);
    EXPECT_EQ(model.ValuesChart().LeftAxis().Maximum, 80);
}

TEST_F(ModelTest, AChannelWithoutValuesIsRefusedAndUnticked)
{
    loadSampleDay();
    int told = 0;
    QObject::connect(&model, &TAnalysisViewModel::channelsChanged, &model, [&] { ++told; });
    // The sample day holds no values for T5, so the tick is taken back: channelsChanged comes at
    // least twice, once for the tick and once for the untick.
    EXPECT_EQ(click(T5), EnglishText(TxtMsgNoData));
    EXPECT_FALSE(model.Channels().IsTicked(T5));
    EXPECT_GE(told, 2) << "ticked, then unticked again";
    EXPECT_TRUE(model.ValuesChart().Series().empty());
}

// Memory running out while a channel was ticked once showed the right message but left the box ticked without its
// line; the failed tick even took another channel's line out of the chart. Each allocation of a tick that goes through
// operator new fails in turn here.
TEST_F(ModelTest, RunningOutOfMemoryWhileTickingLeavesTheBoxUnticked)
{
    loadSampleDay();
    click(T2);
    const std::vector<TSeries*> shownBefore = model.ValuesChart().Series();
    // The allocation index grows by one each run until a tick does not end with the out-of-memory
    // entry; that run has to be the normal, successful tick.
    for (std::ptrdiff_t allocation = 0;; ++allocation) {
        SCOPED_TRACE(allocation);
        FailAllocationAfter(allocation);
        const std::optional<TError> failure = model.SetTicked(T1, true);
        const bool outOfMemory = failure && failure->Entry() == TxtMsgDataStructureError;
        // Failing is switched off before any check, so the checks themselves are not affected.
        FailAllocationAfter(-1);
        if (!outOfMemory) {
            // The run that got through must not have hit a failed allocation without reporting it.
            EXPECT_FALSE(AllocationFailed());
            EXPECT_TRUE(model.Channels().IsTicked(T1));
            break;
        }
        EXPECT_FALSE(model.Channels().IsTicked(T1));
        EXPECT_TRUE(model.Channels().IsTicked(T2));
        // The list holds the same series pointers as before, so the T2 line is the very same
        // object and was not rebuilt or dropped.
        EXPECT_EQ(model.ValuesChart().Series(), shownBefore);
    }
}

TEST_F(ModelTest, BadFilesLeaveTheModelEmpty)
{
    struct Case
    {
        QString path;
        QString message;
    };
    const QString openingError = EnglishText(TxtMsgOpenFileError) + u"\n\n"_s;
    // The cases are a header with its columns in the wrong order, a file that does not exist, and
    // an empty file. The last two give the same opening error, with the file name after a blank
    // line.
    for (const Case& c :
         {Case{folder.Write(u"order.csv"_s, "dd.mm.yy hh:mm;T2;T1;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!\r\n"),
               EnglishText(TxtMsgInvalidLogFile)},
          Case{folder.filePath(u"missing.csv"_s), openingError + u"missing.csv"_s},
          Case{folder.Write(u"empty.csv"_s, ""), openingError + u"empty.csv"_s}}) {
        // Each case starts from a loaded day with T1 ticked, to show that a failed load also
        // throws away the earlier analysis and its ticks.
        loadSampleDay();
        click(T1);
        EXPECT_EQ(model.LoadLogs(c.path, {}, {}).Failure->Message(English), c.message);
        EXPECT_FALSE(model.HasAnalysis());
        EXPECT_FALSE(model.HasVisibleSeries());
        EXPECT_FALSE(model.Channels().IsTicked(T1));
        EXPECT_EQ(model.WindowCaption(), EnglishText(TxtNew));
    }
}

// The tests run under the "C" locale, which has no month names of its own.
TEST_F(ModelTest, DatesUseTheProgramsLanguageWhereTheSystemHasNone)
{
    // Guards the premise: on a system locale with month names, the titles below would not test the
    // fallback to the program's language.
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    for (const auto& [row, month] : {std::pair{RowGerman, u"15. Mai 2008"_s}, std::pair{RowEnglish, u"15. May 2008"_s},
                                     std::pair{RowItalian, u"15. maggio 2008"_s}}) {
        language.SetRow(row);
        loadSampleDay();
        EXPECT_EQ(model.ValuesChart().TitleLines(), QStringList{month});
        EXPECT_TRUE(model.WindowCaption().contains(month)) << model.WindowCaption().toStdString();
    }
}

// The readout names every ticked channel with its value in force at the time, its unit, and outputs as on or off.
TEST_F(ModelTest, TheReadoutGivesTheTickedChannelsAtATime)
{
    loadSampleDay();
    const TDateTime day = EncodeDate(2008, 5, 15);
    EXPECT_TRUE(model.ReadoutAt(day + 0.25).isEmpty()) << "nothing is ticked";
    for (TChannel channel : {T1, Power, R1})
        click(channel);
    const struct
    {
        TDateTime at;
        QString readout;
    } cases[] = {
        {day + 0.25,
         u"15.05.2008 06:00    Temperature sensor 1: 12,6 °C    Thermal output: 0 kW    Output 1: off (0 %)"_s},
        {day + 0.5 + OneMinute, u"15.05.2008 12:01    Temperature sensor 1: 61,3 °C    Thermal output: 3,5 kW    "
                                u"Output 1: on (100 %)"_s},
        {day - OneHour, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.ReadoutAt(c.at), c.readout);
}

// A day that ends early, as one still being written does, has no values after its last record's step.
TEST_F(ModelTest, TheReadoutKnowsNothingLaterThanAStepAfterTheLastRecord)
{
    // Three records one minute apart, so a step is one minute here and the day ends at 10:02.
    model.LoadLogs(folder.Write(u"20080515.csv"_s, Lines({UnitHeader, Record("15.05.2008 10:00", {{T1, "20"}}),
                                                          Record("15.05.2008 10:01", {{T1, "21"}}),
                                                          Record("15.05.2008 10:02", {{T1, "22"}})})),
                   {}, {});
    click(T1);
    const TDateTime day = EncodeDate(2008, 5, 15);
    // At 10:01:30 the record of 10:01 is in force; at 10:02:30 the last record still holds, being
    // less than a step after it. Seventeen o'clock is far past that step, so the readout is empty.
    EXPECT_EQ(model.ReadoutAt(day + 10 * OneHour + 1.5 * OneMinute),
              u"15.05.2008 10:01    Temperature sensor 1: 21 °C"_s);
    EXPECT_EQ(model.ReadoutAt(day + 10 * OneHour + 2.5 * OneMinute),
              u"15.05.2008 10:02    Temperature sensor 1: 22 °C"_s);
    EXPECT_TRUE(model.ReadoutAt(day + 17 * OneHour).isEmpty()) << model.ReadoutAt(day + 17 * OneHour).toStdString();
}

TEST_F(ModelTest, ARangeNamesItselfWhileItLoadsAndHasItsDailyTotals)
{
    const QString first = folder.WriteDay(2008, 5, 14);
    const QString second = folder.WriteDay(2008, 5, 15);
    QStringList captionsWhileLoading;
    // The progress callback is called three times while the two files load, and each time the
    // caption already names the whole range.
    model.LoadLogs(first, second, [&](const TRangeProgress&) {
        captionsWhileLoading << model.WindowCaption();
        return true;
    });
    EXPECT_EQ(captionsWhileLoading, QStringList(3, u"Analysis from 14.05.2008 to 15.05.2008. (2 files found)"_s));
    EXPECT_EQ(model.WindowCaption(), captionsWhileLoading.front());
    // A range of two days adds the month item, making five. The track bar runs from 0 to 1, one
    // position per loaded day, and starts at the first.
    EXPECT_EQ(model.SpanItemCount(), 5);
    EXPECT_EQ(model.Slider(), (TSlider{1, 0, true}));
    // May's volume totals hold one point for each of its 31 days.
    EXPECT_EQ(MonthTotalPoints(*model.GetAnalysis()->FirstMonth(), Volume).Count(), 31u);

    // A range that does not load leaves the model empty.
    const TRangeReport report = model.LoadLogs(second, first, {});
    EXPECT_EQ(report.Failure->Entry(), TxtMsgEndBeforeStart);
    EXPECT_FALSE(model.HasAnalysis());
    EXPECT_EQ(model.WindowCaption(), EnglishText(TxtNew));
}

TEST_F(ModelTest, PrepareOutputPutsTheHeadingOnTheChartShownAndRestoresTheTitles)
{
    // For each chart, its title lines joined with '|' and a " +legend" mark while its legend
    // shows, values chart first.
    const auto headers = [&] {
        const auto of = [](const TChart& chart) {
            return chart.TitleLines().join(u'|') + (chart.LegendVisible() ? u" +legend"_s : QString());
        };
        return QStringList{of(model.ValuesChart()), of(model.OutputsChart())};
    };
    struct Case
    {
        const char* name;
        std::initializer_list<TChannel> channels;
        const char* heading;
        QStringList duringOutput;
    };
    const QString date = u"15. May 2008"_s;
    const Case cases[] = {
        {"values chart with heading", {T1, R1}, "Anlage Süd", {u"Anlage Süd|"_s + date + u" +legend"_s, u" +legend"_s}},
        {"values chart without heading", {T1}, "", {date + u" +legend"_s, u" +legend"_s}},
        {"outputs chart alone", {R1}, "Anlage Süd", {date + u" +legend"_s, u"Anlage Süd|"_s + date + u" +legend"_s}},
        {"outputs chart alone, empty heading", {R1}, "", {date + u" +legend"_s, u"|"_s + date + u" +legend"_s}},
        // A heading that reads like the date must not take the date line with it afterwards.
        {"outputs chart alone, heading like the date", {R1}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildSettings settings;
        // A null heading stands for a heading equal to the date text itself.
        settings.ChartTitle = c.heading ? QString::fromUtf8(c.heading) : date;
        model.ApplySettings(settings);
        loadSampleDay();
        for (TChannel channel : c.channels)
            click(channel);
        const QStringList before = headers();
        // Before an output, only the values chart carries the date line, and neither chart shows
        // its legend.
        EXPECT_EQ(before, (QStringList{date, QString()}));
        model.PrepareOutput(true);
        // During output the heading goes on the values chart if it holds series, otherwise on the
        // outputs chart, which then takes the date line as well; an empty heading still adds its
        // empty line. For the heading that equals the date, only the restoring is checked.
        if (c.heading) {
            EXPECT_EQ(headers(), c.duringOutput);
        }
        model.PrepareOutput(false);
        EXPECT_EQ(headers(), before);
    }
}

// Once a picture made after a change of language had the legend's channel names and the date line's month in the
// language before.
TEST_F(ModelTest, RetitlingWordsTheDateLineAndTheLegendInTheNewLanguage)
{
    // A range of two days, so that the month span and a stretch over both days can be shown.
    const QString first = folder.WriteDay(2008, 5, 14);
    const QString second = folder.WriteDay(2008, 5, 15);
    const auto legend = [&] {
        QSet<QString> titles;
        for (const TSeries* series : model.ValuesChart().Series())
            titles << series->Title();
        return titles;
    };
    // Everything else that is drawn: the axes, and each series' axis, kind and colour.
    const auto drawing = [&] {
        QStringList parts;
        for (const TChart* chart : {&model.ValuesChart(), &model.OutputsChart()}) {
            for (const TValueAxis& axis : {chart->LeftAxis(), chart->RightAxis()})
                parts << QStringLiteral("%1 %2 %3 %4")
                             .arg(axis.Automatic)
                             .arg(axis.Minimum)
                             .arg(axis.Maximum)
                             .arg(axis.Title);
            for (const TSeries* series : chart->Series())
                parts << QStringLiteral("%1 %2 %3")
                             .arg(int(series->Axis()))
                             .arg(int(series->Kind()))
                             .arg(series->Colour());
        }
        return parts;
    };
    const auto channelNames = [&](const TLanguage& in) {
        return QSet<QString>{ChannelTitle(model.GetSettings(), T1, in), ChannelTitle(model.GetSettings(), Flow, in)};
    };
    struct Case
    {
        const char* name;
        std::function<void()> show;
        QString german;
        QString english;
    };
    const Case cases[] = {
        {"a day", [] {}, u"14. Mai 2008"_s, u"14. May 2008"_s},
        {"a month", [&] { model.SetSpan(SpanMonth); }, u"Mai 2008"_s, u"May 2008"_s},
        {"a stretch over two days",
         [&] {
             // Four scroll steps move the day view far enough that it reaches into 15 May, and the
             // title names both days.
             for (int step = 0; step < 4; ++step)
                 model.Scroll(true);
         },
         u"14. Mai 2008 + 15. Mai 2008"_s, u"14. May 2008 + 15. May 2008"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        language.SetRow(RowGerman);
        model.LoadLogs(first, second, {});
        click(T1);
        click(Flow);
        c.show();
        ASSERT_EQ(model.ValuesChart().TitleLines(), QStringList{c.german});
        ASSERT_EQ(legend(), channelNames(TLanguage(RowGerman)));
        const QStringList drawn = drawing();

        language.SetRow(RowEnglish);
        // The language row is changed first; the new words reach the charts through RetitleCharts.
        model.RetitleCharts();
        EXPECT_EQ(model.ValuesChart().TitleLines(), QStringList{c.english});
        EXPECT_EQ(legend(), channelNames(TLanguage(RowEnglish)));
        EXPECT_EQ(drawing(), drawn);
    }
}

TEST(AxisLabels, OnlyTheLaneNames)
{
    EXPECT_EQ(GetAxisLabel(50), u"R1");
    EXPECT_EQ(GetAxisLabel(35), u"R2");
    EXPECT_EQ(GetAxisLabel(20), u"R3");
    // Only these four values name a lane; any other value has no label, including 50.5, which lies
    // close to R1's value.
    EXPECT_EQ(GetAxisLabel(5), u"RErr");
    for (double other : {-2.0, 0.0, 10.0, 45.0, 55.0, 50.5})
        EXPECT_TRUE(GetAxisLabel(other).isEmpty()) << other;
}

} // namespace
