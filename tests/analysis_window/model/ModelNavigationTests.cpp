// The rules of moving through the data, on the model alone: spans, track bar, jumps, scroll steps, zoom and panning.
#include "LogFixtures.h"

#include "AnalysisViewModel.h"
#include "ChannelSettings.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double tolerance = 1e-9;

class ModelNavigationTest : public testing::Test
{
protected:
    void SetUp() override { model.ApplySettings(ChildSettings{}); }

    // 14, 15 and 17 May and 2 June 2008: a day without a file, and two months.
    void loadRange()
    {
        QStringList paths;
        for (const QDate& day : {QDate(2008, 5, 14), QDate(2008, 5, 15), QDate(2008, 5, 17), QDate(2008, 6, 2)})
            paths << folder.Write(DayFileName(day.year(), day.month(), day.day()),
                                  TenMinuteDay(day.year(), day.month(), day.day()));
        ASSERT_TRUE(model.LoadLogs(paths.front(), paths.back(), {}).FileFailures.empty());
    }
    void loadOneDay() { model.LoadLogs(folder.Write(u"20080515.csv"_s, TenMinuteDay(2008, 5, 15)), {}, {}); }
    void tick(TChannel channel) { model.SetTicked(channel, true); }

    TDateTime shownFrom() const { return model.ValuesChart().BottomAxis().Minimum; }
    TDateTime shownTo() const { return model.ValuesChart().BottomAxis().Maximum; }
    void expectShown(TDateTime from, TDateTime to)
    {
        EXPECT_NEAR(shownFrom(), from, tolerance);
        EXPECT_NEAR(shownTo(), to, tolerance);
        // The outputs chart always shows the values chart's stretch.
        EXPECT_EQ(model.OutputsChart().BottomAxis().Minimum, shownFrom());
        EXPECT_EQ(model.OutputsChart().BottomAxis().Maximum, shownTo());
    }
    // The days whose series the values chart holds, by their first point.
    QList<TDateTime> daysInChart() const
    {
        QList<TDateTime> days;
        for (const TSeries* series : model.ValuesChart().Series())
            days << std::floor(series->Points().X(0));
        std::sort(days.begin(), days.end());
        return days;
    }
    QString title() const { return model.ValuesChart().TitleLines().join(u'|'); }
    int position() const { return model.Slider().Position; }

    const TDateTime may14 = EncodeDate(2008, 5, 14);
    const TDateTime may15 = EncodeDate(2008, 5, 15);
    const TDateTime may17 = EncodeDate(2008, 5, 17);
    const TDateTime june2 = EncodeDate(2008, 6, 2);

    TLogFolder folder;
    TLanguage language{RowEnglish};
    TAnalysisViewModel model{language};
};

TEST_F(ModelNavigationTest, HourSpansKeepTheirStartUnlessItRunsPastMidnight)
{
    loadOneDay();
    model.SetSpan(SpanOneHour);
    EXPECT_EQ(model.Slider(), (TSlider{23, 0, true}));
    model.ShowPosition(23);
    expectShown(may15 + 23 * OneHour, may15 + 1);
    model.SetSpan(SpanThreeHours);
    expectShown(may15 + 21 * OneHour, may15 + 1);
    EXPECT_EQ(model.Slider(), (TSlider{21, 21, true}));
    model.SetSpan(SpanOneHour);
    expectShown(may15 + 21 * OneHour, may15 + 22 * OneHour);
    // The span already shown changes nothing.
    model.SetSpan(SpanOneHour);
    expectShown(may15 + 21 * OneHour, may15 + 22 * OneHour);
    EXPECT_EQ(position(), 21);
    EXPECT_EQ(model.ValuesChart().MouseAction(), TMouseAction::Pan);
    model.SetSpan(SpanDay);
    expectShown(may15, may15 + 1);
    EXPECT_FALSE(model.Slider().Enabled);
    EXPECT_EQ(model.ValuesChart().MouseAction(), TMouseAction::Zoom);
}

TEST_F(ModelNavigationTest, TheDaySpanJumpsThroughTheLoadedDaysOnly)
{
    loadRange();
    tick(T1);
    EXPECT_EQ(model.Slider().Maximum, 3);
    model.Jump(true);
    model.Jump(true);
    expectShown(may17, may17 + 1);
    EXPECT_EQ(daysInChart(), QList<TDateTime>{may17});
    EXPECT_EQ(position(), 2);
    EXPECT_TRUE(title().contains(u"17. "));
    model.Jump(false);
    model.Jump(false);
    expectShown(may14, may14 + 1);

    // At the first day a jump shows that day again, unzoomed.
    model.Zoom(may14 + 10 * OneHour, may14 + 14 * OneHour);
    expectShown(may14 + 10 * OneHour, may14 + 14 * OneHour);
    model.Jump(false);
    expectShown(may14, may14 + 1);
}

TEST_F(ModelNavigationTest, HourSpansJumpToTheSameHoursOfTheNeighbouringDay)
{
    loadRange();
    tick(T1);
    model.SetSpan(SpanThreeHours);
    model.ShowPosition(10);
    expectShown(may14 + 10 * OneHour, may14 + 13 * OneHour);
    model.Jump(true);
    expectShown(may15 + 10 * OneHour, may15 + 13 * OneHour);
    EXPECT_EQ(daysInChart(), QList<TDateTime>{may15});
    EXPECT_EQ(position(), 10);
    for (int jump = 0; jump < 4; ++jump)
        model.Jump(true);
    // At the last day nothing happens.
    expectShown(june2 + 10 * OneHour, june2 + 13 * OneHour);
}

TEST_F(ModelNavigationTest, ScrollStepsInTheDaySpanTakeTheNearerDayAndNameEveryDayInView)
{
    loadRange();
    tick(T1);
    // 36 minutes a step: past noon of 14 May the next loaded day is the nearer one.
    int steps = 0;
    while (shownFrom() <= may14 + 0.55) {
        model.Scroll(true);
        ++steps;
    }
    EXPECT_NEAR(shownFrom(), may14 + steps * 36 * OneMinute, 1e-9);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(daysInChart(), (QList<TDateTime>{may14, may15}));
    EXPECT_EQ(title(), u"14. May 2008 + 15. May 2008"_s);
    model.Scroll(false);
    EXPECT_NEAR(shownFrom(), may14 + (steps - 1) * 36 * OneMinute, 1e-9);
}

TEST_F(ModelNavigationTest, ScrollingInAnHourSpanFollowsWithTheNearestHour)
{
    loadRange();
    model.SetSpan(SpanOneHour);
    model.ShowPosition(23);
    // 90 seconds a step: after 70 steps the stretch starts at 00:45 of the next day, nearest to its 01:00.
    for (int step = 0; step < 70; ++step)
        model.Scroll(true);
    EXPECT_NEAR(shownFrom(), may15 + 0.75 * OneHour, 1e-6);
    EXPECT_NEAR(shownTo(), may15 + 1.75 * OneHour, 1e-6);
    EXPECT_EQ(position(), 1);
    // The jump takes the same hour of the day before.
    model.Jump(false);
    expectShown(may14 + OneHour, may14 + 2 * OneHour);
}

TEST_F(ModelNavigationTest, TheMonthSpanShowsDailyTotalsOnlyThere)
{
    loadRange();
    EXPECT_FALSE(model.Channels().IsEnabled(Volume));
    model.SetSpan(SpanMonth);
    expectShown(EncodeDate(2008, 5, 1), EncodeDate(2008, 6, 1));
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"dd.");
    EXPECT_EQ(model.Slider().Maximum, 1);
    EXPECT_EQ(title(), u"May 2008"_s);
    ASSERT_TRUE(model.Channels().IsEnabled(Volume));
    EXPECT_FALSE(model.CanOpenInSpreadsheet());
    tick(Volume);
    ASSERT_EQ(model.ValuesChart().Series().size(), 1u);
    EXPECT_EQ(model.ValuesChart().Series()[0]->Points().Count(), 31u);
    // The readout gives the time of day in the month span too.
    EXPECT_TRUE(model.ReadoutAt(may14 + 0.5).startsWith(u"14.05.2008 12:00    "_s))
        << model.ReadoutAt(may14 + 0.5).toStdString();

    // Zoomed in to a few days, the ticks come more often than daily and show the time too.
    model.Zoom(may14 + 0.25, may15 + 0.75);
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"dd. hh:mm");
    EXPECT_EQ(model.OutputsChart().BottomAxis().LabelFormat, u"dd. hh:mm");
    model.Zoom(may14, may14 + 10);
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"dd.");
    model.Zoom(may14, may14 + 1);
    model.UndoZoom();
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"dd.");

    model.StepMonthOrYear(true);
    expectShown(EncodeDate(2008, 6, 1), EncodeDate(2008, 7, 1));
    EXPECT_EQ(position(), 1);
    model.Jump(false);
    expectShown(EncodeDate(2008, 5, 1), EncodeDate(2008, 6, 1));

    // Leaving the month span unticks the totals; one hour shows the first loaded day of the month.
    model.SetSpan(SpanOneHour);
    EXPECT_FALSE(model.Channels().IsTicked(Volume));
    EXPECT_FALSE(model.Channels().IsEnabled(Volume));
    expectShown(may14, may14 + OneHour);
    EXPECT_EQ(model.Slider().Maximum, 23);
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"hh:mm");
    EXPECT_TRUE(model.ValuesChart().Series().empty());
}

TEST_F(ModelNavigationTest, AZoomIsNeverNarrowerThanAnHourAndCanBeUndone)
{
    loadRange();
    tick(T1);
    model.Zoom(may14 + 10 * OneHour, may14 + 10.5 * OneHour);
    expectShown(may14 + 9.75 * OneHour, may14 + 10.75 * OneHour);
    model.Zoom(may14 + 6 * OneHour, may14 + 18 * OneHour);
    model.UndoZoom();
    expectShown(may14, may14 + 1);
    // Undone already: nothing more to undo.
    model.UndoZoom();
    expectShown(may14, may14 + 1);
}

TEST_F(ModelNavigationTest, PanningBringsTheDaysInViewAndLeavesTheNavigationStateAlone)
{
    loadRange();
    tick(T1);
    model.SetSpan(SpanEightHours);
    model.ShowPosition(16);
    model.Pan(may14 + 20 * OneHour, may15 + 4 * OneHour);
    EXPECT_EQ(daysInChart(), (QList<TDateTime>{may14, may15}));
    EXPECT_EQ(position(), 16);
    // The next jump works from the state before the pan.
    model.Jump(true);
    expectShown(may15 + 16 * OneHour, may15 + 1);
}

TEST_F(ModelNavigationTest, TheEndsAndTheStepsOfTheKeys)
{
    loadRange();
    const struct
    {
        const char* name;
        std::function<void()> key;
        TDateTime from;
    } cases[] = {
        {"page down", [&] { model.Jump(true); }, may15},     {"end", [&] { model.JumpToEnd(true); }, june2},
        {"page up", [&] { model.Jump(false); }, may17},      {"home", [&] { model.JumpToEnd(false); }, may14},
        {"right", [&] { model.Step(true); }, may14 + 0.025}, {"left", [&] { model.Step(false); }, may14},
    };
    for (const auto& c : cases) {
        c.key();
        EXPECT_NEAR(shownFrom(), c.from, tolerance) << c.name;
    }
    // In the month span a step is a month.
    model.SetSpan(SpanMonth);
    model.Step(true);
    expectShown(EncodeDate(2008, 6, 1), EncodeDate(2008, 7, 1));
}

// A typed "2 Tage" was taken for the day span while the track bar moved hours: one day's data under another day's
// title. Only a text that names an item chooses it; any other gives way to the span shown.
TEST_F(ModelNavigationTest, ATypedTextThatNamesNoSpanKeepsTitleTrackBarAndChartTogether)
{
    loadRange();
    model.Jump(true);
    int told = 0;
    QObject::connect(&model, &TAnalysisViewModel::viewportChanged, &model, [&] { ++told; });
    for (const QString& text : {u"2 Tage"_s, QString(), u"1 da"_s}) {
        model.SetSpanNamed(text);
        EXPECT_EQ(model.View().Span, SpanDay);
    }
    EXPECT_EQ(told, 3) << "each time the box is told to show the span again";
    expectShown(may15, may15 + 1);
    model.Jump(true);
    expectShown(may17, may17 + 1);
    EXPECT_EQ(title(), u"17. May 2008"_s);
    EXPECT_EQ(position(), 2);

    // A text that names an item, in any case and with blanks around it, chooses it.
    model.SetSpanNamed(u" 3 HOURS "_s);
    EXPECT_EQ(model.View().Span, SpanThreeHours);
    expectShown(may17, may17 + 3 * OneHour);
    // Items the box does not offer are no spans.
    for (int item : {-1, int(SpanCount)}) {
        model.SetSpan(item);
        EXPECT_EQ(model.View().Span, SpanThreeHours);
    }
}

// A range whose first and last file have the same date holds one day: "1 month" raised "Illegal State (10)." and
// enabled the daily totals without data.
TEST_F(ModelNavigationTest, ARangeOfOneDayOffersNoMonth)
{
    const QString first = folder.Write(u"a/20080515.csv"_s, TenMinuteDay(2008, 5, 15));
    const QString last = folder.Write(u"b/20080515.csv"_s, TenMinuteDay(2008, 5, 15));
    ASSERT_FALSE(model.LoadLogs(first, last, {}).Failure);
    EXPECT_EQ(model.SpanItemCount(), 4);
    EXPECT_EQ(model.Slider(), (TSlider{0, 0, false}));
    model.SetSpan(SpanMonth);
    EXPECT_EQ(model.View().Span, SpanDay);
    EXPECT_FALSE(model.Channels().IsEnabled(Volume));
    expectShown(may15, may15 + 1);
}

// The series of a day once came back with Power before Flow, which changed the drawing and the legend order.
TEST_F(ModelNavigationTest, InAnotherDayTheChannelsComeBackInTheirOrder)
{
    loadRange();
    for (TChannel channel : {T1, Power, Flow, R1})
        tick(channel);
    const auto titles = [&] {
        QStringList shown;
        for (const TSeries* series : model.ValuesChart().Series())
            shown << series->Title();
        return shown;
    };
    const auto of = [&](TChannel channel) { return ChannelTitle(model.GetSettings(), channel, language); };
    // Into the next day, then back by a step, so that the stretch touches two days, each with its series.
    model.Jump(true);
    EXPECT_EQ(titles(), (QStringList{of(Flow), of(Power), of(T1)}));
    model.Scroll(false);
    EXPECT_EQ(titles(), (QStringList{of(Flow), of(Flow), of(Power), of(Power), of(T1), of(T1)}));
}

TEST_F(ModelNavigationTest, WithoutAnAnalysisNothingMovesAndOneDayHasNoMonth)
{
    model.Jump(false);
    model.StepMonthOrYear(false);
    model.StepMonthOrYear(true);
    model.Jump(true);
    model.SetSpan(SpanOneHour);
    model.Step(true);
    model.JumpToEnd(true);
    model.Zoom(0.2, 0.6);
    expectShown(0, 1);

    loadOneDay();
    EXPECT_EQ(model.SpanItemCount(), 4);
    EXPECT_FALSE(model.Slider().Enabled);
    model.Jump(true);
    expectShown(may15, may15 + 1);
}

} // namespace
