#include "../data/LogFixtures.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "TextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QByteArray unitHeader = "dd.mm.yy hh:mm;T1[C];T2[C];T3[C];T4;T5;T6;Tds;V'[l/min];P[kW];R1[%];R2;R3;R!";

QByteArray sampleDay()
{
    return Lines({unitHeader,
                  Record("15.05.2008 00:00", {{T1, "12,6"}, {T2, "20"}, {Power, "0"}, {Flow, "0"}, {R1, "0"}}),
                  Record("15.05.2008 12:00", {{T1, "61,3"}, {T2, "40"}, {Power, "3,5"}, {Flow, "8"}, {R1, "100"}}),
                  Record("16.05.2008 00:00", {{T1, "15"}, {T2, "38"}, {Power, "0"}, {Flow, "0"}, {R1, "0"}})});
}

class ChildFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TChildform>(dialog, platform, language);
        ChildSettings settings;
        settings.DynamicScaling = false;
        window->ApplySettings(settings);
    }
    void TearDown() override { window.reset(); }

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(WriteFile(path, content));
        return path;
    }
    void click(TChannel channel) { QTest::mouseClick(window->ChannelBox(channel), Qt::LeftButton); }
    // The window is never shown, so no layout overrides the width.
    void setOutputsChartWidth(int width) { window->findChild<QWidget*>(QStringLiteral("Chart2"))->resize(width, 200); }
    bool ticked(TChannel channel) const { return window->ChannelBox(channel)->isChecked(); }

    QTemporaryDir folder;
    TLanguage language{RowEnglish};
    TDesktopPlatform desktop;
    TRecordedBoxes boxes;
    TPlatform platform{desktop.Dialogs, boxes, desktop.Programs};
    TDialogSettings dialog{platform, language};
    std::unique_ptr<TChildform> window;
};

TEST_F(ChildFormTest, TickingWithoutAnAnalysisAsksForALogFile)
{
    click(T1);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgOpenLogFirst)});
    EXPECT_FALSE(ticked(T1));
    EXPECT_EQ(window->windowTitle(), language.Text(TxtNew));
    EXPECT_FALSE(window->HasVisibleSeries());
}

TEST_F(ChildFormTest, LoadingADayShowsItWholeWithNothingTicked)
{
    auto* openInExcel = window->findChild<QPushButton*>(QStringLiteral("ButtonOpenExcel"));
    EXPECT_FALSE(openInExcel->isEnabled());
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    EXPECT_TRUE(openInExcel->isEnabled());
    EXPECT_TRUE(window->HasAnalysis());
    EXPECT_FALSE(window->HasVisibleSeries());
    EXPECT_EQ(window->ValuesChart().BottomAxis().Minimum, EncodeDate(2008, 5, 15));
    EXPECT_EQ(window->OutputsChart().BottomAxis().Maximum, EncodeDate(2008, 5, 16));
    EXPECT_TRUE(window->windowTitle().startsWith(language.Text(TxtAnalysisFrom)));
    EXPECT_TRUE(window->windowTitle().endsWith(u"2008."));
    EXPECT_EQ(window->ValuesChart().TitleLines().size(), 1);
}

TEST_F(ChildFormTest, AxesFollowTheTickedChannels)
{
    setOutputsChartWidth(900);
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    for (TChannel channel : {T1, T2, Power})
        click(channel);
    EXPECT_TRUE(boxes.Errors().isEmpty());
    const TChart& values = window->ValuesChart();
    EXPECT_EQ(values.Series().size(), 3u);
    EXPECT_EQ(values.LeftAxis().Title, u"[°C]");
    EXPECT_EQ(values.RightAxis().Title, u"[kW]");
    EXPECT_EQ(window->GetAnalysis()->SingleDay->Channels[Power].Series->Axis(), TVerticalAxis::Right);
    EXPECT_EQ(window->OutputsChart().Margins().Right, 7); // others on the right, below 1000, 900 pixels wide

    click(R1);
    ASSERT_EQ(window->OutputsChart().Series().size(), 1u);
    EXPECT_EQ(window->OutputsChart().LeftAxis().Title, u"[%]");

    click(T1);
    click(T2);
    EXPECT_EQ(values.LeftAxis().Title, u"[kW]");
    EXPECT_TRUE(values.RightAxis().Title.isEmpty());
    EXPECT_EQ(window->GetAnalysis()->SingleDay->Channels[Power].Series->Axis(), TVerticalAxis::Left);
    EXPECT_EQ(window->OutputsChart().Margins().Right, 3);
}

TEST_F(ChildFormTest, OutputsMarginsFollowTheChartWidthAndTheAxisMaxima)
{
    using enum TChildform::TSide;
    struct Case
    {
        TChildform::TSide side;
        double axisMaximum;
        int width;
        int margin;
    };
    // Within a row the first width threshold that the chart exceeds gives the margin: each threshold and one above.
    const Case cases[] = {
        {Left, 999.9, 2000, 3},  {Left, 999.9, 100, 3},

        {Left, 1000, 1191, 4},   {Left, 1000, 1190, 5},   {Left, 1000, 731, 5},    {Left, 1000, 730, 6},

        {Right, 999.9, 1451, 5}, {Right, 999.9, 1450, 6}, {Right, 999.9, 1021, 6}, {Right, 999.9, 1020, 7},
        {Right, 999.9, 801, 7},  {Right, 999.9, 800, 8},  {Right, 999.9, 651, 8},  {Right, 999.9, 650, 9},

        {Right, 1000, 1451, 6},  {Right, 1000, 1450, 7},  {Right, 1000, 1101, 7},  {Right, 1000, 1100, 8},
        {Right, 1000, 936, 8},   {Right, 1000, 935, 9},   {Right, 1000, 776, 9},   {Right, 1000, 775, 10},
        {Right, 1000, 681, 10},  {Right, 1000, 680, 11},  {Right, 1000, 591, 11},  {Right, 1000, 590, 12},
    };
    TChart& values = window->ValuesChart();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.side == Left ? "left " : "right ") << c.axisMaximum << ", " << c.width
                                        << " pixels");
        TValueAxis axis = c.side == Left ? values.LeftAxis() : values.RightAxis();
        axis.Maximum = c.axisMaximum;
        if (c.side == Left)
            values.SetLeftAxis(axis);
        else
            values.SetRightAxis(axis);
        setOutputsChartWidth(c.width);
        EXPECT_EQ(window->OutputsMargin(c.side), c.margin);
    }
}

TEST_F(ChildFormTest, DynamicScalingRoundsOutwards)
{
    ChildSettings settings;
    settings.DynamicScaling = true;
    window->ApplySettings(settings);
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    click(T1);
    EXPECT_DOUBLE_EQ(window->ValuesChart().LeftAxis().Minimum, 11.8);
    EXPECT_DOUBLE_EQ(window->ValuesChart().LeftAxis().Maximum, 62);
    click(T1);
    EXPECT_DOUBLE_EQ(window->ValuesChart().LeftAxis().Minimum, settings.AxisMin);
    EXPECT_DOUBLE_EQ(window->ValuesChart().LeftAxis().Maximum, settings.AxisMax);
}

TEST_F(ChildFormTest, FixedScalingNeverMovesAndSurvivesAReversedRange)
{
    ChildSettings settings;
    settings.DynamicScaling = false;
    settings.AxisMin = 80;
    settings.AxisMax = 0;
    window->ApplySettings(settings);
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    click(T1);
    EXPECT_EQ(window->ValuesChart().LeftAxis().Minimum, 0);
    EXPECT_EQ(window->ValuesChart().LeftAxis().Maximum, 80);
}

TEST_F(ChildFormTest, AChannelWithoutValuesIsRefused)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    click(T5);
    EXPECT_EQ(boxes.Errors(), QStringList{language.Text(TxtMsgNoData)});
    EXPECT_FALSE(ticked(T5));
    EXPECT_TRUE(window->ValuesChart().Series().empty());
}

TEST_F(ChildFormTest, BadFilesLeaveTheWindowEmpty)
{
    const QString good = write(QStringLiteral("20080515.csv"), sampleDay());
    struct Case
    {
        QString path;
        TTextEntry message;
    };
    for (const Case& c :
         {Case{write(QStringLiteral("order.csv"), "dd.mm.yy hh:mm;T2;T1;T3;T4;T5;T6;Tds;V';P;R1;R2;R3;R!\r\n"),
               TxtMsgInvalidLogFile},
          Case{folder.filePath(QStringLiteral("missing.csv")), TxtMsgOpenFileError},
          Case{write(QStringLiteral("empty.csv"), ""), TxtMsgOpenFileError}}) {
        window->LoadFile(good);
        click(T1);
        try {
            window->LoadFile(c.path);
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const TError& error) {
            EXPECT_EQ(error.Message(language), language.Text(c.message));
        }
        EXPECT_FALSE(window->HasAnalysis());
        EXPECT_FALSE(window->HasVisibleSeries());
        EXPECT_FALSE(ticked(T1));
        EXPECT_EQ(window->windowTitle(), language.Text(TxtNew));
    }
}

TEST_F(ChildFormTest, LabelsAndSpanItemsFollowTheLanguage)
{
    ChildSettings settings;
    settings.T2Label = QStringLiteral("Speicher unten");
    window->ApplySettings(settings);
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    auto* span = window->findChild<QComboBox*>(QStringLiteral("SpanTime"));
    ASSERT_EQ(span->count(), 4);
    span->setCurrentIndex(1);
    language.SetRow(RowFrench);
    window->UpdateCaptions();
    EXPECT_EQ(window->ChannelBox(T1)->text(), language.Text(TxtSensorT1));
    EXPECT_EQ(window->ChannelBox(T2)->text(), u"Speicher unten");
    EXPECT_EQ(span->count(), 4);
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
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    const QStringList controls = {QStringLiteral("SpanTime"),          QStringLiteral("SliderTime"),
                                  QStringLiteral("ButtonJumpLeft"),    QStringLiteral("ButtonScrollLeft"),
                                  QStringLiteral("ButtonScrollRight"), QStringLiteral("ButtonJumpRight")};
    // The designed size, and the smallest the window is made for (also what 1400 x 900 at twice the scale gives).
    for (const auto& [size, fontPixels] :
         {std::pair{QSize(860, 602), 12}, std::pair{QSize(700, 455), 12}, std::pair{QSize(700, 455), 14}}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", font " << fontPixels);
        QFont font = window->font();
        font.setPixelSize(fontPixels);
        window->setFont(font);
        window->UpdateCaptions();
        window->resize(size);
        window->show();
        // Nested layouts settle over a few rounds of the event loop.
        QTest::qWait(50);

        QList<QRect> boxes;
        for (int channel = 0; channel < ChannelCount; ++channel) {
            QCheckBox* box = window->ChannelBox(TChannel(channel));
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
            EXPECT_EQ(box->toolTip(), box->text());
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

// The tests run under the "C" locale, which has no month names of its own.
TEST_F(ChildFormTest, DatesUseTheProgramsLanguageWhereTheSystemHasNone)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    const QString path = write(QStringLiteral("20080515.csv"), sampleDay());
    for (const auto& [row, month] :
         {std::pair{RowGerman, QStringLiteral("15. Mai 2008")}, std::pair{RowEnglish, QStringLiteral("15. May 2008")},
          std::pair{RowItalian, QStringLiteral("15. maggio 2008")}}) {
        language.SetRow(row);
        window->LoadFile(path);
        EXPECT_EQ(window->ValuesChart().TitleLines(), QStringList{month});
        EXPECT_TRUE(window->windowTitle().contains(month)) << window->windowTitle().toStdString();
    }
}

// The readout names every ticked channel with its value in force at the time, its unit, and outputs as on or off.
TEST_F(ChildFormTest, TheReadoutGivesTheTickedChannelsAtATime)
{
    window->LoadFile(write(QStringLiteral("20080515.csv"), sampleDay()));
    EXPECT_TRUE(window->ReadoutAt(EncodeDate(2008, 5, 15) + 0.25).isEmpty()) << "nothing is ticked";
    for (TChannel channel : {T1, Power, R1})
        click(channel);
    const TDateTime day = EncodeDate(2008, 5, 15);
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
        EXPECT_EQ(window->ReadoutAt(c.at), c.readout);

    // Moving the mouse over a chart reads out at its time; leaving the charts clears it.
    QStringList readouts;
    QObject::connect(window.get(), &TChildform::readoutChanged, window.get(),
                     [&](const QString& readout) { readouts << readout; });
    window->resize(1000, 700);
    window->show();
    QTest::qWait(20);
    auto* plot = window->findChild<QWidget*>(QStringLiteral("Chart2"))->findChildren<QWidget*>().front();
    QTest::mouseMove(plot, plot->rect().center());
    ASSERT_EQ(readouts.size(), 1);
    EXPECT_TRUE(readouts[0].startsWith(u"15.05.2008 1"_s)) << readouts[0].toStdString();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(plot, &leave);
    EXPECT_EQ(readouts.value(1), QString());
}

TEST_F(ChildFormTest, RangeCaptionAndDailyTotals)
{
    const QString first = write(DayFileName(2008, 5, 14), DayFile(2008, 5, 14));
    const QString second = write(DayFileName(2008, 5, 15), DayFile(2008, 5, 15));
    QStringList captionsWhileLoading;
    window->LoadRange(first, second, [&](const TRangeProgress&) {
        captionsWhileLoading << window->windowTitle();
        return true;
    });
    EXPECT_EQ(captionsWhileLoading, QStringList(3, u"Analysis from 14.05.2008 to 15.05.2008. (2 files found)"_s));
    EXPECT_EQ(window->windowTitle(), captionsWhileLoading.front());
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("SpanTime"))->count(), 5);
    EXPECT_EQ(window->GetAnalysis()->FirstMonth()->SumSlot(Volume).Series->Points().Count(), 31u);

    // A range that does not load leaves the window empty.
    const TRangeReport report = window->LoadRange(second, first, {});
    EXPECT_EQ(report.Failure->Entry(), TxtMsgEndBeforeStart);
    EXPECT_FALSE(window->HasAnalysis());
    EXPECT_EQ(window->windowTitle(), language.Text(TxtNew));
}

TEST(AxisLabels, OnlyTheLaneNames)
{
    EXPECT_EQ(GetAxisLabel(50), u"R1");
    EXPECT_EQ(GetAxisLabel(35), u"R2");
    EXPECT_EQ(GetAxisLabel(20), u"R3");
    EXPECT_EQ(GetAxisLabel(5), u"RErr");
    for (double other : {-2.0, 0.0, 10.0, 45.0, 55.0, 50.5})
        EXPECT_TRUE(GetAxisLabel(other).isEmpty()) << other;
}

} // namespace
