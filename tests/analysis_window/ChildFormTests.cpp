/*
 * Tests the analysis window (TChildform) end to end with real Qt widgets and GoogleTest. Day log
 * files are written into a temporary folder, and message boxes go to a recording sink so that
 * errors can be compared as text. The tests check that controls mirror the model and that captions
 * follow the language. They also check that the layout holds at small sizes and large fonts, that
 * both charts' plot areas line up, and that the mouse readout tracks the charts. The last test
 * closes a window in the middle of typing, dragging, scrolling or live following.
 */
#include "LogFixtures.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "Settled.h"
#include "TextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Members are built in declaration order, and that order is needed: platform takes desktop's
// dialogs and programs together with boxes, and dialog takes platform and language. The window
// comes last and so depends on all of them.
class ChildFormTest : public testing::Test
{
protected:
    // Each test starts from default settings with dynamic scaling off, so the Y axis keeps the
    // fixed range from the settings and does not adapt to the loaded values.
    void SetUp() override
    {
        // The form keeps the dialog, platform and language it is given, which is why they are
        // fixture members that outlive it.
        window = std::make_unique<TChildform>(dialog, platform, language);
        ChildSettings settings;
        settings.DynamicScaling = false;
        window->ApplySettings(settings);
    }
    // Destroys the window while the temporary folder, the recorded boxes and the platform still
    // exist, before any fixture member is torn down.
    void TearDown() override { window.reset(); }

    // Writes a log file into the temporary folder and returns its path. A failed write marks the
    // test as failed but still returns the path, so the load that follows reports what it finds
    // there.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    // A real mouse click, so the box's own handler runs and can refuse the tick. Setting the
    // checked state directly would bypass that check.
    void click(TChannel channel) { QTest::mouseClick(window->ChannelBox(channel), Qt::LeftButton); }
    bool ticked(TChannel channel) const { return window->ChannelBox(channel)->isChecked(); }

    QTemporaryDir folder;
    // Starts in English; tests switch rows with SetRow and then call UpdateCaptions to make the
    // window follow.
    TLanguage language{RowEnglish};
    TDesktopPlatform desktop;
    // Records message boxes instead of showing them modally, so a test can read Errors() without a
    // dialog blocking it.
    TRecordedBoxes boxes;
    TPlatform platform{desktop.Dialogs, boxes, desktop.Programs};
    TDialogSettings dialog{platform, language};
    std::unique_ptr<TChildform> window;
};

TEST_F(ChildFormTest, TickingWithoutAnAnalysisAsksForALogFile)
{
    click(T1);
    // Exactly one error is expected, the request to open a log first, and the refused tick must
    // leave the box clear and the window untitled.
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgOpenLogFirst)});
    EXPECT_FALSE(ticked(T1));
    EXPECT_EQ(window->windowTitle(), language.Text(TxtNew));
    EXPECT_FALSE(window->HasVisibleSeries());
}

TEST_F(ChildFormTest, TheControlsShowTheModel)
{
    auto* openInExcel = window->findChild<QPushButton*>(QStringLiteral("ButtonOpenExcel"));
    auto* span = window->findChild<QComboBox*>(QStringLiteral("SpanTime"));
    auto* slider = window->findChild<QSlider*>(QStringLiteral("SliderTime"));
    EXPECT_FALSE(openInExcel->isEnabled());
    const QString first = write(DayFileName(2008, 5, 14), DayFile(2008, 5, 14));
    window->LoadLogs(first, write(DayFileName(2008, 5, 15), DayFile(2008, 5, 15)), {});
    EXPECT_TRUE(openInExcel->isEnabled());
    EXPECT_EQ(window->windowTitle(), u"Analysis from 14.05.2008 to 15.05.2008. (2 files found)"_s);
    // A two-day range offers five spans, one more than the four a single day offers (compare after
    // LoadFile below).
    EXPECT_EQ(span->count(), 5);
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan1Day));
    // Two days give slider positions 0 and 1, so the maximum is 1.
    EXPECT_EQ(slider->maximum(), 1);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_FALSE(window->ChannelBox(Volume)->isEnabled());

    // Changing the model alone must update the controls: the month view disables the spreadsheet
    // button and enables the daily-totals box.
    window->Model().SetSpan(SpanMonth);
    EXPECT_FALSE(openInExcel->isEnabled());
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan1Month));
    EXPECT_TRUE(window->ChannelBox(Volume)->isEnabled());
    window->Model().SetTicked(Volume, true);
    EXPECT_TRUE(window->ChannelBox(Volume)->isChecked());

    // Loading one day drops back to a single-day analysis: the month span disappears, the slider
    // is disabled and the Volume tick is cleared.
    window->LoadFile(first);
    EXPECT_EQ(span->count(), 4);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(window->ChannelBox(Volume)->isChecked());
    EXPECT_EQ(window->windowTitle(), language.Text(TxtAnalysisFrom) + u"14. May 2008."_s);
}

// The outputs chart's margins follow the width it has on the screen.
TEST_F(ChildFormTest, TheOutputsChartsWidthReachesTheModel)
{
    // The window is shown and laid out before the width is read, because the chart only has its
    // real screen width after layout.
    window->resize(1000, 700);
    ASSERT_TRUE(ShowSettled(*window));
    const int width = window->findChild<QWidget*>(QStringLiteral("Chart2"))->width();
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    for (TChannel channel : {T1, Power})
        click(channel);
    // The expected right margin is 7 for a chart wider than 800 pixels and 8 otherwise; the
    // measured width is printed when the check fails.
    EXPECT_EQ(window->OutputsChart().Margins().Right, width > 800 ? 7 : 8) << width;
}

TEST_F(ChildFormTest, AChannelWithoutValuesIsRefused)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    // The sample day has no values for T5, so the tick is refused with the no-data error and no
    // series is added.
    click(T5);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgNoData)});
    EXPECT_FALSE(ticked(T5));
    EXPECT_TRUE(window->ValuesChart().Series().empty());
}

TEST_F(ChildFormTest, LabelsAndSpanItemsFollowTheLanguage)
{
    ChildSettings settings;
    // A user label must survive the language switch, while T1 without a label takes the new row's
    // caption.
    settings.T2Label = QStringLiteral("Speicher unten");
    window->ApplySettings(settings);
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    auto* span = window->findChild<QComboBox*>(QStringLiteral("SpanTime"));
    ASSERT_EQ(span->count(), 4);
    window->Model().SetSpan(SpanThreeHours);
    language.SetRow(RowFrench);
    window->UpdateCaptions();
    EXPECT_EQ(window->ChannelBox(T1)->text(), language.Text(TxtSensorT1));
    EXPECT_EQ(window->ChannelBox(T2)->text(), u"Speicher unten");
    EXPECT_EQ(span->count(), 4);
    // The chosen span, three hours at index 1, must still be selected after the items are rebuilt
    // in the new language.
    EXPECT_EQ(span->currentIndex(), 1);
    EXPECT_EQ(span->currentText(), language.Text(TxtSpan3Hours));
    EXPECT_TRUE(window->windowTitle().startsWith(language.Text(TxtAnalysisFrom)));
}

// Small screens and larger fonts: the boxes keep their full captions and never overlap, the panel scrolls, and
// the controls below the charts stay inside the window.
TEST_F(ChildFormTest, ThePanelFitsSmallWindowsAndLargeFonts)
{
    language.SetRow(RowFrench);
    window->UpdateCaptions();
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    const QStringList controls = {QStringLiteral("SpanTime"),          QStringLiteral("SliderTime"),
                                  QStringLiteral("ButtonJumpLeft"),    QStringLiteral("ButtonScrollLeft"),
                                  QStringLiteral("ButtonScrollRight"), QStringLiteral("ButtonJumpRight")};
    // The designed size, and the smallest the window is made for (also what 1400 x 900 at twice the scale gives).
    for (const auto& [size, fontPixels] :
         {std::pair{QSize(860, 602), 12}, std::pair{QSize(700, 455), 12}, std::pair{QSize(700, 455), 14}}) {
        // Three cases: the designed size, then the smallest size at the normal font, then the
        // smallest size with a larger font.
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", font " << fontPixels);
        QFont font = window->font();
        font.setPixelSize(fontPixels);
        window->setFont(font);
        window->UpdateCaptions();
        window->resize(size);
        ASSERT_TRUE(ShowSettled(*window));

        QList<QRect> boxes;
        for (int channel = 0; channel < ChannelCount; ++channel) {
            QCheckBox* box = window->ChannelBox(TChannel(channel));
            // A box at least as wide as its size hint shows its full caption; the tooltip repeats
            // the caption in case it is cut off anyway.
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_EQ(box->toolTip(), box->text());
            // Rectangles are mapped into window coordinates so that boxes in different parent
            // widgets can be compared for overlap.
            const QRect rect(box->mapTo(window.get(), QPoint(0, 0)), box->size());
            for (const QRect& other : boxes)
                EXPECT_FALSE(rect.intersects(other)) << box->text().toStdString();
            boxes << rect;
        }
        for (const QString& name : controls) {
            auto* control = window->findChild<QWidget*>(name);
            const QRect rect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(rect)) << name.toStdString();
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << name.toStdString();
        }
    }
}

// The outputs chart's plot area lines up with the values chart's to the pixel, however wide the window and however
// long the value labels on either side: four-digit values take more room.
TEST_F(ChildFormTest, ThePlotAreasOfBothChartsLineUp)
{
    const QString day = write(QStringLiteral("20080515.csv"), SampleDay());
    auto* values = window->findChild<QWidget*>(QStringLiteral("Chart"))->findChild<QCustomPlot*>();
    auto* outputs = window->findChild<QWidget*>(QStringLiteral("Chart2"))->findChild<QCustomPlot*>();
    // Three widths times two axis maxima times left-only or left-and-right axes gives twelve
    // layouts; 1500 adds a fourth digit to the labels and widens the axis.
    for (const int width : {700, 1000, 1600}) {
        for (const int axisMaximum : {120, 1500}) {
            for (const bool rightAxis : {false, true}) {
                SCOPED_TRACE(testing::Message() << width << " pixels, axis up to " << axisMaximum
                                                << (rightAxis ? ", values on the right" : ""));
                ChildSettings settings;
                settings.DynamicScaling = false;
                settings.AxisMax = axisMaximum;
                window->ApplySettings(settings);
                window->LoadFile(day);
                // Power is ticked to put values on the right axis, which changes the right edge of
                // the values chart.
                window->ShowChannels(rightAxis ? QList<TChannel>{T1, Power, R1} : QList<TChannel>{T1, R1});
                window->resize(width, 700);
                ASSERT_TRUE(ShowSettled(*window));
                const auto edges = [](const QCustomPlot* plot) {
                    return std::pair(plot->axisRect()->left(), plot->axisRect()->right());
                };
                // The plots lay themselves out when they draw, which they do once the event loop comes round.
                EXPECT_TRUE(QTest::qWaitFor([&] { return edges(values) == edges(outputs); }));
                // Repeated after the wait so that a failure prints both pairs of edges instead of
                // only a timeout.
                EXPECT_EQ(edges(values), edges(outputs));
            }
        }
    }
}

// Moving the mouse over a chart reads out the ticked channels at its time; leaving the charts clears the readout.
TEST_F(ChildFormTest, TheReadoutFollowsTheMouse)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    for (TChannel channel : {T1, Power, R1})
        click(channel);
    QStringList readouts;
    QObject::connect(window.get(), &TChildform::readoutChanged, window.get(),
                     [&](const QString& readout) { readouts << readout; });
    window->resize(1000, 700);
    ASSERT_TRUE(ShowSettled(*window));
    auto* plot = window->findChild<QWidget*>(QStringLiteral("Chart2"))->findChildren<QWidget*>().front();
    QTest::mouseMove(plot, plot->rect().center());
    // One mouse move must emit exactly one readout.
    ASSERT_EQ(readouts.size(), 1);
    // With the single sample day shown, the centre of the plot falls in the middle of the day, so
    // the hour begins with 1.
    EXPECT_TRUE(readouts[0].startsWith(u"15.05.2008 1"_s)) << readouts[0].toStdString();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    EXPECT_EQ(readouts.value(1), QString());
}

// The readout stayed as it was when keys, the wheel or the buttons moved the charts under a resting mouse.
TEST_F(ChildFormTest, TheReadoutFollowsTheChartsUnderARestingMouse)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    click(T1);
    QStringList readouts;
    QObject::connect(window.get(), &TChildform::readoutChanged, window.get(),
                     [&](const QString& readout) { readouts << readout; });
    window->resize(1000, 700);
    ASSERT_TRUE(ShowSettled(*window));
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("Chart"));
    auto* plot = chart->findChild<QCustomPlot*>();
    // The centre of the axis rectangle is about noon of the shown day, so the time under the mouse
    // starts within 0.05 day (72 minutes) of day + 0.5.
    const QPoint resting(plot->axisRect()->center().x(), plot->axisRect()->center().y());
    const TDateTime day = EncodeDate(2008, 5, 15);
    // Recomputed on every call because each move shifts the axis range under the unmoved mouse.
    const auto timeUnderMouse = [&] { return FromChartKey(plot->xAxis->pixelToCoord(resting.x())); };
    QTest::mouseMove(plot, resting);
    ASSERT_FALSE(readouts.isEmpty());
    EXPECT_NEAR(timeUnderMouse(), day + 0.5, 0.05);

    chart->setFocus();
    const struct
    {
        const char* move;
        std::function<void()> action;
    } moves[] = {
        {"a key", [&] { QTest::keyClick(chart, Qt::Key_Right); }},
        {"the wheel",
         [&] {
             // A wheel event with a delta of -120, one notch, sent straight to the plot at the
             // resting point.
             QWheelEvent wheel(resting, plot->mapToGlobal(resting), {}, QPoint(0, -120), Qt::NoButton, {},
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(plot, &wheel);
         }},
        {"a scroll button",
         [&] { QTest::keyClick(window->findChild<QToolButton*>(QStringLiteral("ButtonScrollRight")), Qt::Key_Space); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.move);
        const QString before = readouts.last();
        move.action();
        QApplication::processEvents();
        // Each move must emit a new readout, and it must equal the model's readout for the time
        // now under the mouse.
        EXPECT_NE(readouts.last(), before);
        EXPECT_EQ(readouts.last(), window->Model().ReadoutAt(timeUnderMouse()));
    }
    // Moved past the loaded day, nothing is read out any more.
    for (int step = 0; step < 40; ++step)
        QTest::keyClick(chart, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_GT(timeUnderMouse(), day + 1);
    EXPECT_EQ(readouts.last(), QString());
    QTRY_VERIFY(!QToolTip::isVisible());
}

// The tooltip covered the rectangle drawn to zoom.
TEST_F(ChildFormTest, TheReadoutsTooltipHidesWhileAZoomRectangleIsDrawn)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), SampleDay()));
    click(T1);
    window->resize(1000, 700);
    ASSERT_TRUE(ShowSettled(*window));
    auto* plot = window->findChild<QWidget*>(QStringLiteral("Chart"))->findChild<QCustomPlot*>();
    const QPoint start = plot->axisRect()->center();
    // From outside the plot area, wherever the mouse was left before.
    QTest::mouseMove(plot, QPoint(1, 1));
    QTest::mouseMove(plot, start);
    EXPECT_TRUE(QToolTip::isVisible());
    // The button through the window system, which keeps the state of the buttons as a real mouse does.
    QWindow* screenWindow = window->windowHandle();
    const QPoint end = plot->mapTo(window.get(), start + QPoint(60, 0));
    // Pressing through the window handle keeps the button state as a real mouse does, so the move
    // that follows is seen as a drag that draws the zoom rectangle.
    QTest::mousePress(screenWindow, Qt::LeftButton, {}, plot->mapTo(window.get(), start));
    QTest::mouseMove(screenWindow, end);
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseRelease(screenWindow, Qt::LeftButton, {}, end);
    // After the release, the next move must bring the tooltip back.
    QTest::mouseMove(plot, start + QPoint(70, 0));
    EXPECT_TRUE(QToolTip::isVisible());
}

// The controls signal while they go with their window: a span text being typed is finished when its box loses the
// keyboard, a chart's drag or a held scroll button ends. Their handlers must not reach the members and the model that
// went before them (the sanitizers' runs tell). Whatever the window was doing, it closes cleanly.
TEST_F(ChildFormTest, AWindowClosesCleanlyWhateverItWasDoing)
{
    const QString day = write(DayFileName(2008, 5, 15), DayFile(2008, 5, 15));
    struct Case
    {
        const char* name;
        std::function<void(TChildform&)> doing;
    };
    // Each case leaves the form in the middle of an action whose controls still emit signals while
    // the form is being destroyed.
    const Case cases[] = {
        {"typing a span",
         [](TChildform& form) {
             QLineEdit* edit = form.findChild<QComboBox*>(u"SpanTime"_s)->lineEdit();
             edit->setFocus();
             QTest::keyClicks(edit, u"3 ho"_s);
             // This ASSERT ends only the lambda; the case then closes the form as usual.
             ASSERT_TRUE(edit->hasFocus());
         }},
        {"dragging over the chart",
         [](TChildform& form) {
             auto* plot = form.findChild<QWidget*>(u"Chart"_s)->findChild<QCustomPlot*>();
             const QPoint start = plot->mapTo(&form, plot->axisRect()->center());
             QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, start);
             QTest::mouseMove(form.windowHandle(), start + QPoint(60, 0));
         }},
        {"holding a scroll button",
         [](TChildform& form) {
             QTest::mousePress(form.findChild<QToolButton*>(u"ButtonScrollRight"_s), Qt::LeftButton);
         }},
        {"following live", [](TChildform& form) { form.SetLive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form for every case, so one case's teardown cannot affect the next.
        auto form = std::make_unique<TChildform>(dialog, platform, language);
        form->ApplySettings(ChildSettings{});
        form->LoadFile(day);
        form->ShowChannels({T1});
        form->show();
        form->activateWindow();
        // The window must be active for the keyboard focus and the window-level mouse events that
        // the cases rely on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        c.doing(*form);
        // Closing and then destroying the form while the action is still in progress is the whole
        // test; a crash or a sanitizer report is the failure.
        form->close();
        form.reset();
    }
}

} // namespace
