// The year span, going to a date and the statistics of what is in view, on the model alone.
#include "LogFixtures.h"

#include "AnalysisViewModel.h"
#include "ChannelSettings.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A day with T1 (the day's number), Flow and R1 (on from 10:00) every ten minutes.
QByteArray tenMinuteDay(const QDate& day)
{
    const QByteArray date = day.toString(u"dd.MM.yyyy"_s).toLatin1();
    QByteArray text = DayFirstHeader + "\r\n";
    for (int minute = 0; minute < 1440; minute += 10) {
        const QByteArray time = QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                                QByteArray::number(minute % 60).rightJustified(2, '0');
        text += Record(date + ' ' + time,
                       {{T1, QByteArray::number(day.day())}, {Flow, "6"}, {R1, minute < 600 ? "0" : "100"}}) +
                "\r\n";
    }
    return text;
}

// 8640 litres a day; R1 holds 100 from 10:00 to the last record at 23:50 of the 1430 minutes weighed.
constexpr double dayVolume = 6 * 1440;
const double r1Mean = 100.0 * 830 / 1430;
constexpr double tolerance = 1e-6;

class ModelYearTest : public testing::Test
{
protected:
    void SetUp() override { model.ApplySettings(ChildSettings{}); }

    void load(const QList<QDate>& days)
    {
        QStringList paths;
        for (const QDate& day : days)
            paths << folder.Write(DayFileName(day.year(), day.month(), day.day()), tenMinuteDay(day));
        ASSERT_TRUE(model.LoadLogs(paths.front(), paths.back(), {}).FileFailures.empty());
    }
    // Two years: the year before with two days, the year after with three.
    void loadTwoYears()
    {
        load({QDate(2007, 5, 14), QDate(2007, 12, 31), QDate(2008, 1, 1), QDate(2008, 5, 14), QDate(2008, 5, 15)});
    }
    void tick(TChannel channel) { model.SetTicked(channel, true); }
    void expectShown(TDateTime from, TDateTime to)
    {
        EXPECT_NEAR(model.ValuesChart().BottomAxis().Minimum, from, tolerance);
        EXPECT_NEAR(model.ValuesChart().BottomAxis().Maximum, to, tolerance);
    }
    QString title() const { return model.ValuesChart().TitleLines().join(u'|'); }
    const TSeries* seriesTitled(const QString& title) const
    {
        for (const TSeries* series : model.ValuesChart().Series()) {
            if (series->Title() == title)
                return series;
        }
        return nullptr;
    }
    QString of(TChannel channel) const { return ChannelTitle(model.GetSettings(), channel, language); }

    TLogFolder folder;
    TLanguage language{RowEnglish};
    TAnalysisViewModel model{language};
};

TEST_F(ModelYearTest, OfferedOnlyForARangeThatReachesIntoASecondMonth)
{
    load({QDate(2008, 5, 14), QDate(2008, 5, 15)});
    EXPECT_EQ(model.SpanItemCount(), 5);
    model.SetSpan(SpanYear);
    EXPECT_EQ(model.View().Span, SpanDay);
    load({QDate(2008, 5, 31), QDate(2008, 6, 1)});
    EXPECT_EQ(model.SpanItemCount(), 6);
}

TEST_F(ModelYearTest, MonthlyTotalsAndDailyMeansOfTheYearShown)
{
    loadTwoYears();
    model.SetSpan(SpanYear);
    expectShown(EncodeDate(2007, 1, 1), EncodeDate(2008, 1, 1));
    EXPECT_EQ(title(), u"2007"_s);
    EXPECT_EQ(model.Slider(), (TSlider{1, 0, true}));
    EXPECT_EQ(model.ValuesChart().BottomAxis().MonthNames.value(4), u"May"_s);
    EXPECT_EQ(model.OutputsChart().BottomAxis().MonthNames.size(), 12);
    EXPECT_FALSE(model.CanOpenInSpreadsheet());
    EXPECT_EQ(model.ProposedFileName(), u"Chart 2007.bmp"_s);

    ASSERT_TRUE(model.Channels().IsEnabled(Volume));
    tick(Volume);
    tick(T1);
    tick(R1);
    // A bar a month, each the sum of the month's loaded days.
    const TSeries* volume = seriesTitled(of(Volume));
    ASSERT_TRUE(volume);
    ASSERT_EQ(volume->Points().Count(), 12u);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(volume->Points().Y(month - 1), month == 5 || month == 12 ? dayVolume : 0) << month;
    // A point a loaded day at its noon with the day's mean.
    const TSeriesPoints& t1 = seriesTitled(of(T1))->Points();
    ASSERT_EQ(t1.Count(), 2u);
    EXPECT_NEAR(t1.X(0), EncodeDate(2007, 5, 14) + 0.5, tolerance);
    EXPECT_EQ(t1.Y(0), 14);
    EXPECT_EQ(t1.Y(1), 31);
    // The outputs' mean percentage in their lanes.
    ASSERT_EQ(model.OutputsChart().Series().size(), 1u);
    EXPECT_NEAR(model.OutputsChart().Series()[0]->Points().Y(0), LaneBase(0) + r1Mean * 0.1 + 0.5, 1e-4);
    EXPECT_EQ(ReadoutLines(*model.Shown(), EncodeDate(2007, 5, 14) + 0.3),
              (QStringList{u"14.05.2007"_s, of(T1) + u": Mean 14"_s, of(Volume) + u": 8640 l"_s,
                           of(R1) + u": Mean "_s + QString::number(r1Mean, 'f', 2).replace(u'.', u',') + u" %"_s}));

    // Back in a day, the daily totals are no longer ticked, and the days' own series are shown.
    model.SetSpan(SpanDay);
    EXPECT_FALSE(model.Channels().IsTicked(Volume));
    expectShown(EncodeDate(2007, 5, 14), EncodeDate(2007, 5, 15));
    EXPECT_TRUE(model.ValuesChart().BottomAxis().MonthNames.isEmpty());
    ASSERT_EQ(model.ValuesChart().Series().size(), 1u);
    EXPECT_EQ(model.ValuesChart().Series()[0]->Points().Count(), 144u);
}

TEST_F(ModelYearTest, StepsThroughTheYearsAndLeavesForTheDayOrMonthOfTheYearShown)
{
    loadTwoYears();
    model.Jump(true); // 31 December 2007, which the year span leaves behind below
    model.SetSpan(SpanYear);
    EXPECT_EQ(title(), u"2007"_s);
    model.StepMonthOrYear(true);
    expectShown(EncodeDate(2008, 1, 1), EncodeDate(2009, 1, 1));
    EXPECT_EQ(model.Slider().Position, 1);
    model.Step(false);
    EXPECT_EQ(title(), u"2007"_s);
    model.JumpToEnd(true);
    EXPECT_EQ(title(), u"2008"_s);
    model.Jump(false);
    EXPECT_EQ(title(), u"2007"_s);
    model.ShowPosition(1);
    EXPECT_EQ(title(), u"2008"_s);

    // The day shown before lies in 2007: 2008 is entered at its first day, and its month.
    model.SetSpan(SpanMonth);
    expectShown(EncodeDate(2008, 1, 1), EncodeDate(2008, 2, 1));
    model.SetSpan(SpanYear);
    model.SetSpan(SpanEightHours);
    expectShown(EncodeDate(2008, 1, 1), EncodeDate(2008, 1, 1) + 8 * OneHour);
    EXPECT_EQ(title(), u"01. January 2008"_s);

    // Zoomed into a few weeks, month names alone would leave the axis almost bare.
    model.SetSpan(SpanYear);
    model.Zoom(EncodeDate(2008, 5, 1), EncodeDate(2008, 5, 20));
    EXPECT_TRUE(model.ValuesChart().BottomAxis().MonthNames.isEmpty());
    EXPECT_EQ(model.ValuesChart().BottomAxis().LabelFormat, u"dd.MM."_s);
    model.UndoZoom();
    EXPECT_EQ(model.ValuesChart().BottomAxis().MonthNames.size(), 12);
}

TEST_F(ModelYearTest, TheYearBeforeBesideTheYearShown)
{
    loadTwoYears();
    model.SetSpan(SpanYear);
    EXPECT_FALSE(model.CanCompareYearBefore()) << "2006 has no days";
    model.StepMonthOrYear(true);
    ASSERT_TRUE(model.CanCompareYearBefore());
    tick(Volume);
    tick(T1);
    model.SetCompareYearBefore(true);
    EXPECT_TRUE(model.View().CompareYearBefore);
    ASSERT_EQ(model.ValuesChart().Series().size(), 4u);
    const TSeries* volume = seriesTitled(of(Volume) + u" 2008"_s);
    const TSeries* volumeBefore = seriesTitled(of(Volume) + u" 2007"_s);
    ASSERT_TRUE(volume && volumeBefore);
    // Side by side in each month, the year before lighter.
    EXPECT_LT(volumeBefore->Points().X(4), volume->Points().X(4));
    EXPECT_EQ(volumeBefore->Points().Y(4), dayVolume);
    EXPECT_EQ(volume->Points().Y(4), 2 * dayVolume);
    EXPECT_NE(volumeBefore->Colour(), volume->Colour());
    // The year before's daily means lie in the year shown, dashed.
    const TSeries* t1Before = seriesTitled(of(T1) + u" 2007"_s);
    ASSERT_TRUE(t1Before);
    EXPECT_TRUE(t1Before->Dashed());
    EXPECT_FALSE(seriesTitled(of(T1) + u" 2008"_s)->Dashed());
    EXPECT_NEAR(t1Before->Points().X(0),
                EncodeDate(2008, 1, 1) + (EncodeDate(2007, 5, 14) - EncodeDate(2007, 1, 1)) + 0.5, tolerance);
    EXPECT_EQ(ReadoutLines(*model.Shown(), EncodeDate(2008, 5, 14) + 0.5).value(2),
              of(Volume) + u": 17280 l (2007: 8640 l)"_s);

    // A year without a year before ends the comparison.
    model.StepMonthOrYear(false);
    EXPECT_FALSE(model.View().CompareYearBefore);
    EXPECT_EQ(model.ValuesChart().Series().size(), 2u);
}

TEST_F(ModelYearTest, GoingToADateKeepsTheSpan)
{
    loadTwoYears();
    const TDateTime may15 = EncodeDate(2008, 5, 15);
    model.GoToDay(may15);
    expectShown(may15, may15 + 1);
    EXPECT_EQ(model.Slider().Position, 4);
    model.SetSpan(SpanThreeHours);
    model.ShowPosition(6);
    model.GoToDay(EncodeDate(2007, 12, 31));
    expectShown(EncodeDate(2007, 12, 31) + 6 * OneHour, EncodeDate(2007, 12, 31) + 9 * OneHour);
    model.SetSpan(SpanMonth);
    model.GoToDay(may15);
    expectShown(EncodeDate(2008, 5, 1), EncodeDate(2008, 6, 1));
    model.SetSpan(SpanYear);
    model.GoToDay(EncodeDate(2007, 5, 14));
    expectShown(EncodeDate(2007, 1, 1), EncodeDate(2008, 1, 1));
    // A day without a file goes nowhere.
    model.GoToDay(EncodeDate(2008, 3, 3));
    expectShown(EncodeDate(2007, 1, 1), EncodeDate(2008, 1, 1));
    EXPECT_EQ(model.LoadedDays().size(), 5u);
}

TEST_F(ModelYearTest, StatisticsFollowTheStretchInView)
{
    loadTwoYears();
    const TDateTime may15 = EncodeDate(2008, 5, 15);
    model.GoTo(may15);
    tick(T1);
    tick(R1);
    std::vector<TChannelStatistics> statistics = ViewStatistics(*model.Shown());
    ASSERT_EQ(statistics.size(), 2u);
    EXPECT_EQ(statistics[0].Channel, T1);
    EXPECT_EQ(statistics[0].Figures.Mean, 15);
    EXPECT_NEAR(statistics[0].Figures.MinimumAt, may15, tolerance);
    EXPECT_EQ(statistics[1].Channel, R1);
    EXPECT_NEAR(statistics[1].Figures.OnTime, 830 * OneMinute, tolerance);
    EXPECT_EQ(statistics[1].Figures.Starts, 1);
    EXPECT_NEAR(ViewTotal(*model.Shown(), Volume), dayVolume, tolerance);

    model.Zoom(may15 + 6 * OneHour, may15 + 18 * OneHour);
    statistics = ViewStatistics(*model.Shown());
    EXPECT_NEAR(statistics[1].Figures.OnTime, 8 * OneHour, tolerance);
    EXPECT_NEAR(ViewTotal(*model.Shown(), Volume), dayVolume / 2, tolerance);
    // In words, as the panel shows and copies them.
    const QList<QStringList> table = StatisticsTable(*model.Shown());
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[0], (QStringList{u"Channel"_s, u"Minimum"_s, u"Minimum at"_s, u"Maximum"_s, u"Maximum at"_s,
                                     u"Mean"_s, u"Time on"_s, u"Starts"_s}));
    // The header names no unit for T1.
    EXPECT_EQ(table[1], (QStringList{of(T1), u"15"_s, u"15.05.2008 06:00"_s, u"15"_s, u"15.05.2008 06:00"_s, u"15"_s,
                                     QString(), QString()}));
    EXPECT_EQ(table[2], (QStringList{of(R1), u"0 %"_s, u"15.05.2008 06:00"_s, u"100 %"_s, u"15.05.2008 10:00"_s,
                                     u"66,67 %"_s, u"8:00"_s, u"1"_s}));
    EXPECT_EQ(StatisticsTotals(*model.Shown()), (QStringList{of(Volume) + u": 4320 l"_s, of(Energy) + u": 0 kWh"_s}));
    EXPECT_EQ(StatisticsStretch(model.View()), u"15.05.2008 06:00 – 15.05.2008 18:00"_s);
}

} // namespace
