/*
 * Drives the analysis window's navigation as a user would and checks that it reaches the view
 * model and shows its result: the span list, the track bar, the jump and scroll buttons, keys and
 * the wheel on the chart, and mouse drags. The fixture builds one window with default settings. It
 * finds the span box, the slider and the values plot by object name, and writes day files into a
 * temporary folder. `loadRange` loads four days with a gap and a change of month, and `loadOneDay`
 * loads one day. `expectShown` reads the shown stretch from both charts' bottom axes. Each helper
 * needs the window that SetUp makes.
 */
#include "LogFixtures.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "TextTable.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Times are days with the time of day as a fraction, and the expected bounds come from the same
// additions, so the comparisons can be this tight.
constexpr double tolerance = 1e-9;

class NavigationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The window is made here, after the members it is given already exist.
        window = std::make_unique<TChildform>(dialog, platform, language);
        window->resize(1200, 800);
        // Default settings give every test the same start, whatever settings a test before it left
        // behind.
        window->ApplySettings(ChildSettings{});
        window->show();
        // These lookups go by object name, so renaming a widget in the window breaks them.
        span = window->findChild<QComboBox*>(QStringLiteral("SpanTime"));
        slider = window->findChild<QSlider*>(QStringLiteral("SliderTime"));
        // The QCustomPlot inside the widget named "Chart" is the values chart; `drag` maps times
        // to its pixels.
        plot = window->findChild<QWidget*>(QStringLiteral("Chart"))->findChild<QCustomPlot*>();
    }
    // The window ends here, while the dialog, platform and language it was built with still exist.
    void TearDown() override { window.reset(); }

    // 14, 15 and 17 May and 2 June 2008: a day without a file, and two months.
    void loadRange()
    {
        // There is no file for 16 May, so the loaded days skip it, and 2 June lies in the next
        // month.
        const QList<QDate> days = {QDate(2008, 5, 14), QDate(2008, 5, 15), QDate(2008, 5, 17), QDate(2008, 6, 2)};
        QStringList paths;
        for (const QDate& day : days) {
            paths << folder.filePath(DayFileName(day.year(), day.month(), day.day()));
            ASSERT_TRUE(WriteFile(paths.back(), TenMinuteDay(day.year(), day.month(), day.day())));
        }
        // Only the first and last path name the range; 15 and 17 May are picked up between them,
        // and the missing 16 May stays out.
        window->LoadLogs(paths.front(), paths.back(), {});
    }
    void loadOneDay()
    {
        const QString path = folder.filePath(QStringLiteral("20080515.csv"));
        ASSERT_TRUE(WriteFile(path, TenMinuteDay(2008, 5, 15)));
        window->LoadFile(path);
    }

    // As a user chooses an item: from the open list.
    void chooseSpan(int item)
    {
        // The click goes through the opened list, as with a user; the check after it shows that
        // the click landed on an item and closed the list.
        span->showPopup();
        QAbstractItemView* list = span->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(item, 0)).center());
        ASSERT_FALSE(list->isVisible());
    }
    void click(const char* button)
    {
        QTest::mouseClick(window->findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // A click toggles the box, so calling this on a channel that is already ticked unticks it.
    void tick(TChannel channel) { QTest::mouseClick(window->ChannelBox(channel), Qt::LeftButton); }
    QToolButton* button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }

    // Both bounds are read from the values chart; `expectShown` holds the outputs chart to the
    // same bounds.
    TDateTime shownFrom() const { return window->ValuesChart().BottomAxis().Minimum; }
    TDateTime shownTo() const { return window->ValuesChart().BottomAxis().Maximum; }
    void expectShown(TDateTime from, TDateTime to)
    {
        EXPECT_NEAR(shownFrom(), from, tolerance);
        EXPECT_NEAR(shownTo(), to, tolerance);
        // The outputs chart always shows the values chart's stretch.
        EXPECT_EQ(window->OutputsChart().BottomAxis().Minimum, shownFrom());
        EXPECT_EQ(window->OutputsChart().BottomAxis().Maximum, shownTo());
    }
    // The days whose series the values chart holds, by their first point.
    QList<TDateTime> daysInChart() const
    {
        QList<TDateTime> days;
        // The first point of a day series lies on that day, so its floor is the day's start, e.g.
        // may14 for any series of 14 May.
        for (const TSeries* series : window->ValuesChart().Series())
            days << std::floor(series->Points().X(0));
        // The sort makes the result independent of the order in which the chart holds its series.
        std::sort(days.begin(), days.end());
        return days;
    }
    QString title() const { return window->ValuesChart().TitleLines().join(u'|'); }

    // A drag with the left button across the values chart, from one time to another.
    void drag(TDateTime from, TDateTime to)
    {
        // The plot lays out its axes when it draws.
        QApplication::processEvents();
        // The middle row of the axis rectangle keeps the drag inside the plot area.
        const int y = plot->axisRect()->center().y();
        // `coordToPixel` uses the layout that the `processEvents` above brought up to date;
        // `ToChartKey` turns the time into the plot's key.
        const QPoint start(int(plot->xAxis->coordToPixel(ToChartKey(from))), y);
        const QPoint end(int(plot->xAxis->coordToPixel(ToChartKey(to))), y);
        QTest::mousePress(plot, Qt::LeftButton, {}, start);
        // The moves come in four equal steps; for 100 to 300 pixels they go to 150, 200, 250 and
        // 300 before the release.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(plot, start + (end - start) * step / 4);
        QTest::mouseRelease(plot, Qt::LeftButton, {}, end);
    }

    // These are whole days, used as the expected axis bounds; one day is 1.0 in these units.
    const TDateTime may14 = EncodeDate(2008, 5, 14);
    const TDateTime may15 = EncodeDate(2008, 5, 15);
    const TDateTime may17 = EncodeDate(2008, 5, 17);
    const TDateTime june2 = EncodeDate(2008, 6, 2);

    QTemporaryDir folder;
    TLanguage language{RowEnglish};
    TDesktopPlatform desktop;
    TRecordedBoxes boxes;
    // `platform` takes `desktop` and `boxes`, and `dialog` takes `platform` and `language`, so
    // they stay declared below those members: members are initialised in declaration order.
    TPlatform platform{desktop.Dialogs, boxes, desktop.Programs};
    TDialogSettings dialog{platform, language};
    std::unique_ptr<TChildform> window;
    QComboBox* span = nullptr;
    QSlider* slider = nullptr;
    QCustomPlot* plot = nullptr;
};

// The span list, the track bar and the jump and scroll buttons reach the model as the intents they stand for, and
// the controls show the view the model has then. The rules themselves are the model's, tested there.
TEST_F(NavigationTest, TheSpanListTheTrackBarAndTheButtonsReachTheModelAndShowItsView)
{
    // Only the window gets a ticked channel, and its view must still equal the twin's, which has
    // none.
    loadRange();
    tick(T1);
    // The twin is a second model given the same settings and files; each step's intent is applied
    // to it directly, so it shows what the control should have asked of the window's model.
    TAnalysisViewModel twin(language);
    twin.ApplySettings(ChildSettings{});
    // The twin reads the window's own first and last file names, so both load the same range.
    twin.LoadLogs(window->GetAnalysis()->FileNames.front(), window->GetAnalysis()->FileNames.back(), {});
    struct Step
    {
        const char* name;
        std::function<void()> control;
        std::function<void()> intent;
    };
    const Step steps[] = {
        {"jump right", [&] { click("ButtonJumpRight"); }, [&] { twin.Jump(true); }},
        {"jump right", [&] { click("ButtonJumpRight"); }, [&] { twin.Jump(true); }},
        {"jump left", [&] { click("ButtonJumpLeft"); }, [&] { twin.Jump(false); }},
        {"one hour", [&] { chooseSpan(SpanOneHour); }, [&] { twin.SetSpan(SpanOneHour); }},
        {"the track bar's end", [&] { QTest::keyClick(slider, Qt::Key_End); }, [&] { twin.ShowPosition(23); }},
        {"three hours", [&] { chooseSpan(SpanThreeHours); }, [&] { twin.SetSpan(SpanThreeHours); }},
        {"the track bar a step back", [&] { QTest::keyClick(slider, Qt::Key_Left); }, [&] { twin.ShowPosition(20); }},
        {"jump left", [&] { click("ButtonJumpLeft"); }, [&] { twin.Jump(false); }},
        {"the month", [&] { chooseSpan(SpanMonth); }, [&] { twin.SetSpan(SpanMonth); }},
        {"scroll right", [&] { click("ButtonScrollRight"); }, [&] { twin.StepMonthOrYear(true); }},
        {"scroll left", [&] { click("ButtonScrollLeft"); }, [&] { twin.StepMonthOrYear(false); }},
        {"the year", [&] { chooseSpan(SpanYear); }, [&] { twin.SetSpan(SpanYear); }},
        {"the day", [&] { chooseSpan(SpanDay); }, [&] { twin.SetSpan(SpanDay); }},
    };
    // Each step starts from the state the steps before it left, so the order of the list decides
    // which views are compared.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.control();
        step.intent();
        // Beyond equal views, each control must show the window's model: the slider's maximum,
        // value and enabled state, the span box's index and its text in the current language, and
        // the title.
        EXPECT_EQ(window->Model().View(), twin.View());
        const TSlider shown = window->Model().Slider();
        EXPECT_EQ(slider->maximum(), shown.Maximum);
        EXPECT_EQ(slider->value(), shown.Position);
        EXPECT_EQ(slider->isEnabled(), shown.Enabled);
        EXPECT_EQ(span->currentIndex(), window->Model().View().Span);
        EXPECT_EQ(span->currentText(), language.Text(SpanTable[window->Model().View().Span].Text));
        EXPECT_EQ(title(), twin.ValuesChart().TitleLines().join(u'|'));
    }
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
}

// The one day's span list offers no month, and its track bar stays disabled over the hours it shows.
TEST_F(NavigationTest, OneDayOffersTheHourSpansAndTheDay)
{
    loadOneDay();
    // The count equals SpanMonth: the list ends just before the month item, so a single day offers
    // neither the month nor anything after it.
    EXPECT_EQ(span->count(), SpanMonth);
    EXPECT_FALSE(slider->isEnabled());
    chooseSpan(SpanOneHour);
    // One hour over a single day gives positions 0 to 23, and the bar is enabled because there is
    // somewhere to move.
    EXPECT_EQ(slider->maximum(), 23);
    EXPECT_TRUE(slider->isEnabled());
    // The span decides the mouse action: hour spans pan and the day span zooms.
    EXPECT_EQ(window->ValuesChart().MouseAction(), TMouseAction::Pan);
    chooseSpan(SpanDay);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(window->ValuesChart().MouseAction(), TMouseAction::Zoom);
}

TEST_F(NavigationTest, AHeldScrollButtonMovesIntoTheNextDay)
{
    loadRange();
    tick(T1);
    QToolButton* right = button("ButtonScrollRight");
    // The button stays pressed, and the poll below waits up to ten seconds while the held button
    // repeats its steps.
    QTest::mousePress(right, Qt::LeftButton);
    // A day span steps by 36 minutes; past noon of 14 May the next loaded day is the nearer one.
    QTRY_VERIFY_WITH_TIMEOUT(shownFrom() > may14 + 0.55, 10000);
    QTest::mouseRelease(right, Qt::LeftButton);
    // The release must stop the repeat; the start is read after it, so steps that still came would
    // show up as a start off the 36-minute grid.
    EXPECT_FALSE(window->Model().IsScrolling()) << "steps after the release";
    const TDateTime from = shownFrom();

    // The start minus 14 May, in 36-minute steps, must be a whole number.
    const double steps = (from - may14) / (36 * OneMinute);
    EXPECT_NEAR(steps, std::round(steps), 1e-6);
    EXPECT_EQ(slider->value(), 1);
    // A window reaching past midnight holds the series of both days it covers, sorted by day.
    EXPECT_EQ(daysInChart(), (QList<TDateTime>{may14, may15}));
    // The title names both days, joined by " + ", 14 May first.
    EXPECT_TRUE(title().contains(u" + ")) << title().toStdString();
    EXPECT_TRUE(title().startsWith(u"14. ")) << title().toStdString();
    EXPECT_TRUE(title().contains(u"15. ")) << title().toStdString();
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
}

TEST_F(NavigationTest, AQuickClickDoesNotScrollButTheSpaceBarDoes)
{
    loadRange();
    // A click shorter than the repeat delay makes no step, so the view stays on all of 14 May.
    QTest::mouseClick(button("ButtonScrollRight"), Qt::LeftButton);
    EXPECT_FALSE(window->Model().IsScrolling());
    expectShown(may14, may14 + 1);

    button("ButtonScrollLeft")->setFocus();
    // A Space key on the focused button makes one step: 0.025 day, 36 minutes, here towards the
    // earlier time.
    QTest::keyClick(button("ButtonScrollLeft"), Qt::Key_Space);
    expectShown(may14 - 0.025, may14 + 1 - 0.025);
    // A window that starts before 14 May still names just two parts in its title.
    EXPECT_EQ(title().count(u" + "), 1) << title().toStdString();
}

TEST_F(NavigationTest, ZoomWithTheMouseAndUndoIt)
{
    loadRange();
    tick(T1);
    // Narrower than an hour: widened to one hour about its centre.
    drag(may14 + 10 * OneHour, may14 + 10.5 * OneHour);
    EXPECT_NEAR(shownTo() - shownFrom(), OneHour, 1e-6);
    EXPECT_NEAR((shownFrom() + shownTo()) / 2, may14 + 10.25 * OneHour, 2 * OneMinute);
    EXPECT_EQ(window->OutputsChart().BottomAxis().Minimum, shownFrom());

    // A drag from right to left undoes the zoom and shows the whole day again.
    drag(may14 + 10.6 * OneHour, may14 + 9.9 * OneHour);
    expectShown(may14, may14 + 1);

    // A twelve-hour drag is kept as drawn, so its start lands within rounding of 06:00.
    drag(may14 + 6 * OneHour, may14 + 18 * OneHour);
    EXPECT_NEAR(shownFrom(), may14 + 6 * OneHour, 2 * OneMinute);
    // A double click undoes the zoom as well.
    QTest::mouseDClick(plot, Qt::LeftButton, {}, plot->axisRect()->center());
    expectShown(may14, may14 + 1);
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
}

TEST_F(NavigationTest, DraggingInAnHourSpanPansIntoTheNextDay)
{
    loadRange();
    tick(T1);
    // Item 2 is chosen by its place in the list; the drag then pans instead of zooming.
    chooseSpan(2);
    slider->setValue(16);
    // The drag from 23:00 back to 19:00 moves the view four hours later, so the expected 20:00 is
    // 16:00 plus the four hours, and the view runs past midnight into 15 May.
    drag(may14 + 23 * OneHour, may14 + 19 * OneHour);
    EXPECT_NEAR(shownFrom(), may14 + 20 * OneHour, 2 * OneMinute);
    EXPECT_EQ(daysInChart(), (QList<TDateTime>{may14, may15}));
    // Panning leaves the navigation state alone.
    EXPECT_EQ(slider->value(), 16);
}

TEST_F(NavigationTest, KeysAndTheWheelOnTheChart)
{
    // Each key below starts from where the one before it left the view.
    loadRange();
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("Chart"));
    chart->setFocus();
    const struct
    {
        Qt::Key key;
        TDateTime from;
    } cases[] = {
        {Qt::Key_PageDown, may15}, {Qt::Key_End, june2},           {Qt::Key_PageUp, may17},
        {Qt::Key_Home, may14},     {Qt::Key_Right, may14 + 0.025}, {Qt::Key_Left, may14},
    };
    for (const auto& c : cases) {
        QTest::keyClick(chart, c.key);
        EXPECT_NEAR(shownFrom(), c.from, tolerance) << QKeySequence(c.key).toString().toStdString();
    }
    // A delta of -240 is two notches of 120 in Qt's units, and the expected start of may14 + 0.05
    // equals two of the 36-minute steps that Right makes.
    QWheelEvent wheel(plot->rect().center(), plot->mapToGlobal(plot->rect().center()), {}, QPoint(0, -240),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(plot, &wheel);
    EXPECT_NEAR(shownFrom(), may14 + 0.05, tolerance);
}

// A typed "2 Tage" confirmed with Enter showed one day's data under another day's title, the track bar moving hours.
TEST_F(NavigationTest, ATypedTextThatNamesNoSpanGivesWayToTheSpanShown)
{
    loadRange();
    // The jump shows 15 May, so the track bar's Right further down moves on to 17 May.
    click("ButtonJumpRight");
    QLineEdit* edit = span->lineEdit();
    const auto type = [&](const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    // The German text names no item of the English list.
    type(QStringLiteral("2 Tage"));
    // Confirming a text that names no span gives way to the span shown: the box shows the one-day
    // text again.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan1Day));
    QTest::keyClick(slider, Qt::Key_Right);
    // From 15 May one step of the bar reaches 17 May, position 2 among the loaded days 14, 15 and
    // 17 May, and the title names that day alone.
    expectShown(may17, may17 + 1);
    EXPECT_EQ(title(), QStringLiteral("17. May 2008"));
    EXPECT_EQ(slider->value(), 2);

    // Naming an item chooses it.
    type(QStringLiteral("3 hours"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Text that names an item in the current language chooses that item, and the span starts at
    // the day's start, 17 May 00:00.
    EXPECT_EQ(span->currentIndex(), SpanThreeHours);
    expectShown(may17, may17 + 3 * OneHour);

    // Leaving the box confirms as well.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The typed text names no span, and moving the focus to the slider confirms it, so the box
    // returns to the three-hour text.
    type(QStringLiteral("xyz"));
    slider->setFocus();
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan3Hours));

    // A language change shows the span in the new language over a text not yet confirmed.
    type(QStringLiteral("2 Tage"));
    language.SetRow(RowFrench);
    window->UpdateCaptions();
    // The text typed but not confirmed is replaced by the three-hour span in French.
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan3Hours));
    QTest::keyClick(slider, Qt::Key_Right);
    // The span stays three hours, and one step of the bar moves it one hour later, to 01:00 to
    // 04:00.
    expectShown(may17 + OneHour, may17 + 4 * OneHour);
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
}

// Zoomed into the month span, every tick showed the same day.
TEST_F(NavigationTest, NoTwoTicksOfAZoomedMonthBearTheSameLabel)
{
    loadRange();
    // Item 4 is the month span here.
    chooseSpan(4);
    // The widths run from one hour to 31 days. Each one is zoomed from 14 May and then undone, so
    // every case starts from the month view.
    for (double days : {1.0 / 24, 0.5, 1.0, 2.0, 3.0, 3.9, 4.0, 5.0, 8.0, 15.0, 31.0}) {
        window->Model().Zoom(may14, may14 + days);
        // The plot recomputes its ticks when it draws, so pending events must run before the
        // labels are read.
        QApplication::processEvents();
        const QVector<QString> labels = plot->xAxis->tickVectorLabels();
        const QSet<QString> distinct(labels.begin(), labels.end());
        // A set of the labels is smaller than the list whenever two ticks share a label.
        EXPECT_EQ(distinct.size(), labels.size()) << days << " days: " << QStringList(labels).join(u' ').toStdString();
        window->Model().UndoZoom();
    }
}

TEST_F(NavigationTest, WithoutAnAnalysisNothingMovesAndOneDayHasNoMonth)
{
    // With nothing loaded, none of the buttons, span items, keys or drags may raise a message box
    // or move the view away from day zero, 0 to 1.
    for (const char* name : {"ButtonJumpLeft", "ButtonScrollLeft", "ButtonScrollRight", "ButtonJumpRight"})
        click(name);
    chooseSpan(0);
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("Chart"));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(chart, key);
    drag(0.2, 0.6);
    EXPECT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
    expectShown(0, 1);

    loadOneDay();
    // The one day's list holds four items, and its bar stays disabled.
    EXPECT_EQ(span->count(), 4);
    EXPECT_FALSE(slider->isEnabled());
    // There is no other day to jump to, so the view stays on 15 May.
    click("ButtonJumpRight");
    expectShown(may15, may15 + 1);
}

} // namespace
