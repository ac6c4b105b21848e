// Following the last day live, on the model alone: what a writer appends reaches the charts within a second, a view
// of the newest data moves on with it, the next day's file turns the analysis into a range, and the status text.
#include "LogFixtures.h"

#include "AnalysisViewModel.h"
#include "Channel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QByteArray dateOf(int year, int month, int day)
{
    return QByteArray::number(day).rightJustified(2, '0') + '.' + QByteArray::number(month).rightJustified(2, '0') +
           '.' + QByteArray::number(year);
}

// A record of T1 and Flow at the minute of the day; T1 is the hour and the minute, 10:50 gives 10.5.
QByteArray tenMinuteRecord(int year, int month, int day, int minute)
{
    const QByteArray time = QByteArray::number(minute / 60).rightJustified(2, '0') + ':' +
                            QByteArray::number(minute % 60).rightJustified(2, '0');
    return Record(dateOf(year, month, day) + ' ' + time,
                  {{T1, QByteArray::number(minute / 60) + ',' + QByteArray::number(minute % 60 / 10)}, {Flow, "6"}}) +
           "\r\n";
}

// The day's records every ten minutes from midnight up to `lastMinute`.
QByteArray dayUpTo(int year, int month, int day, int lastMinute)
{
    QByteArray text = DayFirstHeader + "\r\n";
    for (int minute = 0; minute <= lastMinute; minute += 10)
        text += tenMinuteRecord(year, month, day, minute);
    return text;
}

bool append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

const TDateTime may15 = EncodeDate(2008, 5, 15);
const TDateTime may16 = EncodeDate(2008, 5, 16);
constexpr double tolerance = 1e-6;

class ModelLiveTest : public testing::Test
{
protected:
    void SetUp() override { model.ApplySettings(ChildSettings{}); }

    // 15 May 2008 up to 10:50, T1 ticked, followed.
    QString followMay15()
    {
        const QString path = folder.Write(u"20080515.csv"_s, dayUpTo(2008, 5, 15, 650));
        model.LoadLogs(path, {}, {});
        model.SetTicked(T1, true);
        model.SetLive(true);
        return path;
    }
    const TSeriesPoints& t1Points(const TDay& day) const { return day.Channels[T1].Points; }
    const TSeriesPoints& lastT1() const { return t1Points(*model.GetAnalysis()->LastDay()); }
    TDateTime shownFrom() const { return model.ValuesChart().BottomAxis().Minimum; }
    TDateTime shownTo() const { return model.ValuesChart().BottomAxis().Maximum; }

    TLogFolder folder;
    TLanguage language{RowEnglish};
    TAnalysisViewModel model{language};
};

// A writer appends lines in pieces: several at once, a line without its end, the rest of it. No look is asked for:
// the watch looks by itself.
TEST_F(ModelLiveTest, CompleteLinesReachTheChartWithinASecondAndALineWithoutItsEndWaits)
{
    const QString path = followMay15();
    ASSERT_EQ(lastT1().Count(), 66u);
    const QByteArray at11 = tenMinuteRecord(2008, 5, 15, 660);
    const QByteArray at1110 = tenMinuteRecord(2008, 5, 15, 670);
    const QByteArray at1120 = tenMinuteRecord(2008, 5, 15, 680);
    const QByteArray at1130 = tenMinuteRecord(2008, 5, 15, 690);
    struct Piece
    {
        const char* name;
        QByteArray bytes;
        std::size_t points;
        double lastValue;
    };
    const Piece pieces[] = {
        {"two lines at once", at11 + at1110, 68, 11.1},
        {"a line and the start of the next", at1120 + at1130.left(9), 69, 11.2},
        {"the rest of the line", at1130.mid(9, 20), 69, 11.2},
        {"its end", at1130.mid(29), 70, 11.3},
    };
    for (const Piece& piece : pieces) {
        QElapsedTimer sinceWritten;
        ASSERT_TRUE(append(path, piece.bytes)) << piece.name;
        sinceWritten.start();
        const bool arrived = QTest::qWaitFor([&] { return lastT1().Count() == piece.points; }, 1000);
        EXPECT_TRUE(arrived) << piece.name << ": " << lastT1().Count() << " points after " << sinceWritten.elapsed()
                             << " ms";
        // What arrives, arrives whole: nothing of the line without its end came with the lines before it.
        ASSERT_EQ(lastT1().Count(), piece.points) << piece.name;
        EXPECT_NEAR(lastT1().Y(piece.points - 1), piece.lastValue, tolerance) << piece.name;
    }
    EXPECT_TRUE(model.IsLive());
}

TEST_F(ModelLiveTest, AViewOfTheNewestDataMovesOnWithItAndAnyOtherStays)
{
    struct Case
    {
        const char* name;
        int span;
        int position;
        bool zoomed;
        TDateTime from;
        TDateTime to;
    };
    const TDateTime hour = 1.0 / 24;
    const Case cases[] = {
        {"an hour that the newest record leaves", SpanOneHour, 10, false, may15 + 11 * hour, may15 + 12 * hour},
        {"an earlier hour", SpanOneHour, 5, false, may15 + 5 * hour, may15 + 6 * hour},
        {"three hours that still hold it", SpanThreeHours, 9, false, may15 + 9 * hour, may15 + 12 * hour},
        {"eight hours at the end of the day", SpanEightHours, 16, false, may15 + 16 * hour, may15 + 1},
        {"the day", SpanDay, 0, false, may15, may15 + 1},
        {"a zoom onto the newest record", SpanDay, 0, true, may15 + 10 * hour, may15 + 11 * hour},
    };
    for (const Case& c : cases) {
        const QString path = followMay15();
        model.SetSpan(c.span);
        model.ShowPosition(c.position);
        if (c.zoomed)
            model.Zoom(may15 + 10 * hour, may15 + 11 * hour);
        ASSERT_TRUE(append(path, tenMinuteRecord(2008, 5, 15, 660))) << c.name;
        model.LookAtLiveFiles();
        EXPECT_EQ(lastT1().Count(), 67u) << c.name;
        EXPECT_NEAR(shownFrom(), c.from, tolerance) << c.name;
        EXPECT_NEAR(shownTo(), c.to, tolerance) << c.name;
        model.ResetWindow();
    }
}

// After midnight the logger starts the next day's file: the analysis becomes a range, and a view of the newest data
// goes to the new day, or its month.
TEST_F(ModelLiveTest, TheNextDaysFileMakesARangeWithCaptionAndTrackBarToMatch)
{
    struct Case
    {
        const char* name;
        int span;
        int position;
        TSlider slider;
        TDateTime from;
        TDateTime to;
        QString title;
    };
    const Case cases[] = {
        {"the day", SpanDay, 0, {1, 1, true}, may16, may16 + 1, u"16. May 2008"_s},
        {"the last hour", SpanOneHour, 23, {23, 0, true}, may16, may16 + 1.0 / 24, u"16. May 2008"_s},
        {"an earlier hour", SpanOneHour, 5, {23, 5, true}, may15 + 5.0 / 24, may15 + 6.0 / 24, u"15. May 2008"_s},
    };
    for (const Case& c : cases) {
        const QString path = folder.Write(u"20080515.csv"_s, dayUpTo(2008, 5, 15, 1430));
        model.LoadLogs(path, {}, {});
        model.SetTicked(T1, true);
        model.SetLive(true);
        model.SetSpan(c.span);
        model.ShowPosition(c.position);
        const QString next = folder.Write(u"20080516.csv"_s, dayUpTo(2008, 5, 16, 10));
        model.LookAtLiveFiles();

        EXPECT_EQ(model.GetAnalysis()->GetDayCount(), 2) << c.name;
        EXPECT_EQ(model.WindowCaption(), EnglishText(TxtAnalysisFromRange) + u"15.05.2008"_s + EnglishText(TxtTo) +
                                             u"16.05.2008"_s + EnglishText(TxtFilesFoundOpen) + u"2"_s +
                                             EnglishText(TxtFilesFoundClose))
            << c.name;
        // The month span, and the year span's month totals beside it.
        EXPECT_EQ(model.SpanItemCount(), SpanYear) << c.name;
        EXPECT_EQ(model.Slider(), c.slider) << c.name;
        EXPECT_NEAR(shownFrom(), c.from, tolerance) << c.name;
        EXPECT_NEAR(shownTo(), c.to, tolerance) << c.name;
        EXPECT_EQ(model.ValuesChart().TitleLines().join(u'|'), c.title) << c.name;
        // T1 of the day shown is in the chart.
        ASSERT_EQ(model.ValuesChart().Series().size(), 1u) << c.name;
        EXPECT_EQ(std::floor(model.ValuesChart().Series()[0]->Points().X(0)), std::floor(c.from)) << c.name;
        // The new day's file is the one followed now.
        ASSERT_TRUE(append(next, tenMinuteRecord(2008, 5, 16, 20)));
        model.LookAtLiveFiles();
        EXPECT_EQ(lastT1().Count(), 3u) << c.name;
        model.ResetWindow();
        ASSERT_TRUE(QFile::remove(next));
    }
}

// Followed on an old day whose next days' files are there, the window catches up with all of them at once, and its
// caption counts every file.
TEST_F(ModelLiveTest, AnOldDayCatchesUpWithItsNextDaysAndTheCaptionCountsThem)
{
    model.LoadLogs(folder.Write(u"20080515.csv"_s, dayUpTo(2008, 5, 15, 1430)), {}, {});
    for (const int day : {16, 17, 18})
        folder.Write(DayFileName(2008, 5, day), dayUpTo(2008, 5, day, 10));
    model.SetLive(true);
    EXPECT_EQ(model.GetAnalysis()->GetDayCount(), 4);
    EXPECT_EQ(model.WindowCaption(), EnglishText(TxtAnalysisFromRange) + u"15.05.2008"_s + EnglishText(TxtTo) +
                                         u"18.05.2008"_s + EnglishText(TxtFilesFoundOpen) + u"4"_s +
                                         EnglishText(TxtFilesFoundClose));
}

TEST_F(ModelLiveTest, TheMonthSpanMovesOnToTheNewMonth)
{
    const QString last = folder.Write(u"20080531.csv"_s, dayUpTo(2008, 5, 31, 1430));
    ASSERT_TRUE(
        model.LoadLogs(folder.Write(u"20080530.csv"_s, dayUpTo(2008, 5, 30, 1430)), last, {}).FileFailures.empty());
    model.SetLive(true);
    model.SetSpan(SpanMonth);
    model.SetTicked(Volume, true);
    folder.Write(u"20080601.csv"_s, dayUpTo(2008, 6, 1, 10));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.Slider(), (TSlider{1, 1, true}));
    EXPECT_NEAR(shownFrom(), EncodeDate(2008, 6, 1), tolerance);
    EXPECT_EQ(model.SpanItemCount(), SpanCount);
    // June's daily totals are in the chart.
    ASSERT_EQ(model.ValuesChart().Series().size(), 1u);
    EXPECT_EQ(model.ValuesChart().Series()[0]->Points().X(0), EncodeDate(2008, 6, 1) + 0.5);
}

TEST_F(ModelLiveTest, TheStatusTellsTheLastRecordOrWhatBecameOfTheFile)
{
    EXPECT_EQ(model.LiveStatus(may15), QString());
    const QString path = followMay15();
    QSignalSpy changed(&model.Live(), &TLiveSession::liveChanged);
    QSignalSpy notices(&model.Live(), &TLiveSession::liveNotice);
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveLastRecord).arg(u"10:50"_s));
    ASSERT_TRUE(append(path, tenMinuteRecord(2008, 5, 15, 660)));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveLastRecord).arg(u"11:00"_s));
    // Followed on a later day, the day is named, so that nobody takes it for today's.
    EXPECT_EQ(model.LiveStatus(may16), EnglishText(TxtLiveDayLastRecord).arg(u"15.05.2008"_s, u"11:00"_s));
    EXPECT_EQ(changed.count(), 1);

    ASSERT_TRUE(QFile::remove(path));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveFileGone).arg(u"20080515.csv"_s));
    EXPECT_EQ(lastT1().Count(), 67u);
    model.LookAtLiveFiles();
    EXPECT_EQ(changed.count(), 2);

    folder.Write(u"20080515.csv"_s, dayUpTo(2008, 5, 15, 670));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveLastRecord).arg(u"11:10"_s));
    EXPECT_EQ(lastT1().Count(), 68u);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(notices.count(), 0);

    // Emptied, the file is said to be so; what was read stays, and the records that come then are read anew.
    ASSERT_TRUE(WriteFile(path, {}));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveFileEmpty).arg(u"20080515.csv"_s));
    EXPECT_EQ(lastT1().Count(), 68u);
    EXPECT_EQ(changed.count(), 4);
    ASSERT_TRUE(WriteFile(path, dayUpTo(2008, 5, 15, 20)));
    model.LookAtLiveFiles();
    EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveLastRecord).arg(u"00:20"_s));
    EXPECT_EQ(lastT1().Count(), 3u);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(), EnglishText(TxtLiveFileReadAnew).arg(u"20080515.csv"_s));

    model.SetLive(false);
    EXPECT_EQ(model.LiveStatus(may15), QString());
}

// Following ends at once and is told once. A box that tells of it runs an event loop, in which the files change and
// a look may come: nothing more is taken, and nothing more is told.
TEST_F(ModelLiveTest, FollowingEndsOnceAndTakesNothingMoreWhileItsEndIsTold)
{
    struct Case
    {
        const char* name;
        std::function<bool(const QString& path)> end;
        TTextEntry reason;
    };
    const Case cases[] = {
        {"past the size limit",
         [](const QString& path) { return WriteSparseFile(path, dayUpTo(2008, 5, 15, 700), MaxLogFileSize + 1); },
         TxtMsgFollowTooLarge},
        {"written anew with the next day",
         [](const QString& path) { return WriteFile(path, dayUpTo(2008, 5, 16, 10)); }, TxtMsgFollowedDayMoved},
        {"replaced by the next day",
         [this](const QString& path) {
             const QString next = folder.Write(u"next.csv"_s, dayUpTo(2008, 5, 16, 10));
             return ::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0;
         },
         TxtMsgFollowedDayMoved},
    };
    for (const Case& c : cases) {
        const QString path = followMay15();
        QStringList reasons;
        const QMetaObject::Connection told =
            QObject::connect(&model.Live(), &TLiveSession::liveEnded, &model, [&](const TError& reason) {
                reasons << reason.Message(English);
                EXPECT_FALSE(model.IsLive()) << c.name;
                // While the box is open the logger writes on, and the watch would look.
                EXPECT_TRUE(append(path, tenMinuteRecord(2008, 5, 16, 20))) << c.name;
                model.LookAtLiveFiles();
                QCoreApplication::processEvents();
            });
        ASSERT_TRUE(c.end(path)) << c.name;
        model.LookAtLiveFiles();
        model.LookAtLiveFiles();
        QObject::disconnect(told);
        EXPECT_EQ(reasons, QStringList{EnglishText(c.reason) + u"\n\n20080515.csv"_s}) << c.name;
        EXPECT_FALSE(model.IsLive()) << c.name;
        EXPECT_EQ(model.LiveStatus(may15), EnglishText(TxtLiveEnded).arg(u"20080515.csv"_s)) << c.name;
        // The day shown is as it was.
        EXPECT_EQ(model.GetAnalysis()->GetDayCount(), 1) << c.name;
        EXPECT_EQ(model.GetAnalysis()->LastDay()->StartDate, may15) << c.name;
        EXPECT_EQ(lastT1().Count(), 66u) << c.name;
        EXPECT_EQ(model.GetAnalysis()->LastDay()->LastRecord, may15 + 650.0 / 1440) << c.name;
        model.ResetWindow();
        EXPECT_EQ(model.LiveStatus(may15), QString()) << c.name;
    }
}

TEST_F(ModelLiveTest, AValueThatEndsTheReadingIsToldAndFollowingGoesOn)
{
    const QString path = followMay15();
    QSignalSpy notices(&model.Live(), &TLiveSession::liveNotice);
    ASSERT_TRUE(append(path, Record("15.05.2008 11:00", {{T1, "1.5"}}) + "\r\n"));
    model.LookAtLiveFiles();
    ASSERT_EQ(notices.count(), 1);
    EXPECT_EQ(notices[0][0].toString(),
              EnglishText(TxtMsgReadingStopped).arg(u"20080515.csv"_s, u"68"_s, EnglishText(TxtSensorT1)));
    EXPECT_TRUE(model.IsLive());
    EXPECT_EQ(model.ReadNotice(), notices[0][0].toString());
}

TEST_F(ModelLiveTest, AFilePastTheSizeLimitEndsFollowingAndWhatWasReadStays)
{
    const QString path = followMay15();
    QStringList reasons;
    QObject::connect(&model.Live(), &TLiveSession::liveEnded, &model,
                     [&reasons](const TError& reason) { reasons << reason.Message(English); });
    ASSERT_TRUE(WriteSparseFile(path, dayUpTo(2008, 5, 15, 700), MaxLogFileSize + 1));
    model.LookAtLiveFiles();
    EXPECT_EQ(reasons, QStringList{EnglishText(TxtMsgFollowTooLarge) + u"\n\n20080515.csv"_s});
    EXPECT_FALSE(model.IsLive());
    EXPECT_EQ(lastT1().Count(), 66u);
}

TEST_F(ModelLiveTest, OnlyAnAnalysisWhoseLastDayIsTodayCanGoLive)
{
    EXPECT_FALSE(model.CanGoLive(may15));
    model.SetLive(true);
    EXPECT_FALSE(model.IsLive());
    model.LoadLogs(folder.Write(u"20080515.csv"_s, dayUpTo(2008, 5, 15, 650)), {}, {});
    EXPECT_TRUE(model.CanGoLive(may15 + 0.9));
    EXPECT_FALSE(model.CanGoLive(may16));
    model.SetLive(true);
    // Once on, following can be switched off whatever the day.
    EXPECT_TRUE(model.CanGoLive(may16));
    model.ResetWindow();
    EXPECT_FALSE(model.IsLive());
}

} // namespace

int main(int argc, char* argv[])
{
    // The watch's timers and the system's change notices need an event loop.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
