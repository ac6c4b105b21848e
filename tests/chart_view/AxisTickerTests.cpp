/*
 * Checks the ticker of the time axis and the ticker of the lane axis. Day ticks must fall on whole
 * days, with their own day's label, whatever the process's time zone. Each hour span must start on
 * a labelled tick. Lane labels must appear only at the four lane heights. The time-zone tests swap
 * TZ through a scope object that restores it on destruction, so later tests keep the zone they
 * started with.
 */
#include "AxisTickers.h"

#include "DateTime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

namespace {

// Sets the process's time zone for as long as it lives.
class TTimeZoneScope
{
public:
    // Records whether TZ was set and its old value before overwriting it; tzset makes the C
    // library read the new zone.
    explicit TTimeZoneScope(const char* zone) : saved(qgetenv("TZ")), wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TTimeZoneScope()
    {
        // Puts TZ back as it was: its old value if it had one, otherwise unset; tzset again so the
        // restored zone takes effect.
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray saved;
    bool wasSet;
};

QString dayLabelOf(double key)
{
    // Turns a chart key back into a date and formats its day as two digits and a dot, the label
    // the ticker should give that tick.
    const TDate date = DecodeDate(key / 86400.0 + 25569);
    return QStringLiteral("%1.").arg(date.Day, 2, 10, QChar(u'0'));
}

class DayTicks : public testing::TestWithParam<const char*>
{
};

TEST_P(DayTicks, LandOnWallClockMidnightWithTheirOwnDay)
{
    TTimeZoneScope zone(GetParam());
    TDateTimeTicker ticker;
    // UTC spec while the parameter sets the process zone, so the ticks must not shift with the
    // local zone.
    ticker.setDateTimeSpec(Qt::UTC);
    ticker.setDateTimeFormat(QStringLiteral("dd."));
    // Summer days, when Berlin is two hours ahead of UTC; a week gives steps of days, a month steps of weeks.
    for (const int days : {8, 31}) {
        const QCPRange range(ToChartKey(EncodeDate(2008, 5, 15)), ToChartKey(EncodeDate(2008, 5, 15) + days));
        QVector<double> ticks;
        QVector<QString> labels;
        ticker.generate(range, QLocale::c(), u'g', 6, ticks, nullptr, &labels);

        ASSERT_GE(ticks.size(), 3) << days << " days";
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            // A key with no remainder modulo 86400 counts as a midnight, and its label must name
            // that tick's own day, not a neighbour's.
            EXPECT_EQ(std::fmod(ticks[i], 86400.0), 0.0) << days << " days, tick " << i;
            EXPECT_EQ(labels[i], dayLabelOf(ticks[i])) << days << " days, tick " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TimeZones, DayTicks, testing::Values("Europe/Berlin", "UTC"));

// An hour span starts on its hour's tick; a start a hair after it left the tick outside and the first label missing.
TEST(ChartKeys, EveryHourOfADayStartsOnItsTick)
{
    TDateTimeTicker ticker;
    ticker.setDateTimeSpec(Qt::UTC);
    ticker.setDateTimeFormat(QStringLiteral("hh:mm"));
    for (int hour = 0; hour < 24; ++hour) {
        const TDateTime day = EncodeDate(2024, 6, 15);
        const QCPRange range(ToChartKey(day + hour / 24.0), ToChartKey(day + (hour + 1) / 24.0));
        QVector<double> ticks;
        QVector<QString> labels;
        ticker.generate(range, QLocale::c(), u'g', 6, ticks, nullptr, &labels);
        // Tick 0 may lie just before the range, so the first tick inside it is at index 0 or 1.
        ASSERT_TRUE(range.contains(ticks.value(0)) || range.contains(ticks.value(1))) << hour;
        const double first = range.contains(ticks[0]) ? ticks[0] : ticks[1];
        EXPECT_EQ(first, range.lower) << hour;
        EXPECT_EQ(labels[ticks.indexOf(first)], QStringLiteral("%1:00").arg(hour, 2, 10, QChar(u'0'))) << hour;
    }
}

TEST(LaneTicker, ShowsExactlyTheFourLaneNamesAtTheirHeights)
{
    const std::map<int, QString> lanes = {{50, QStringLiteral("R1")},
                                          {35, QStringLiteral("R2")},
                                          {20, QStringLiteral("R3")},
                                          {5, QStringLiteral("RErr")}};
    // A name is returned only where the value rounds to a lane and also equals it, so ticks in
    // between stay unlabelled.
    TLaneTicker ticker([&lanes](double value) {
        const auto found = lanes.find(qRound(value));
        return found != lanes.end() && qFuzzyCompare(value, found->first) ? found->second : QString();
    });
    QVector<double> ticks;
    QVector<QString> labels;
    ticker.generate(QCPRange(-2, 57), QLocale::c(), u'g', 6, ticks, nullptr, &labels);

    // Only labelled ticks are collected, and the map must equal the lanes exactly: a missing,
    // moved or extra name fails.
    std::map<int, QString> shown;
    for (qsizetype i = 0; i < ticks.size(); ++i)
        if (!labels[i].isEmpty())
            shown[qRound(ticks[i])] = labels[i];
    EXPECT_EQ(shown, lanes);
}

} // namespace
