// The pictures on a screen of 200 % display scale: this program runs with QT_SCALE_FACTOR=2.
#include "LogFixtures.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "TextTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Once they had half the screen's pixels: 471 x 165 for a chart that the screen showed with 942 x 330.
TEST(HighDpiOutputTest, SavedAndCopiedPicturesHaveThePixelsOfTheScreen)
{
    // The expected size below doubles the widgets' sizes, which are in logical pixels, so the
    // ratio of 2 is checked here rather than assumed.
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "the program runs with QT_SCALE_FACTOR=2";
    QTemporaryDir folder;
    TLanguage language(RowEnglish);
    TRecordedDialogs dialogs;
    TRecordedBoxes boxes;
    TDesktopPlatform desktop;
    TPlatform platform{dialogs, boxes, desktop.Programs};
    TDialogSettings settingsDialog{platform, language};
    TChildform window(settingsDialog, platform, language);
    window.resize(900, 600);
    window.show();
    const QString day = folder.filePath(DayFileName(2008, 5, 15));
    ASSERT_TRUE(WriteFile(day, DayFile(2008, 5, 15)));
    window.LoadFile(day);
    // T1 goes to the values chart and R2 to the outputs chart, so the picture stacks both charts
    // and its height is the two chart heights added.
    for (TChannel channel : {T1, R2})
        window.ChannelBox(channel)->setChecked(true);
    ASSERT_TRUE(boxes.Errors().isEmpty()) << boxes.Errors().join(u'\n').toStdString();
    const QSize values = window.findChild<QWidget*>(QStringLiteral("Chart"))->size();
    const QSize outputs = window.findChild<QWidget*>(QStringLiteral("Chart2"))->size();
    // Worked example: a chart 471 wide whose two heights add up to 165 gives 942 x 330, the size
    // the screen shows at a ratio of 2.
    const QSize onScreen = QSize(values.width(), values.height() + outputs.height()) * 2;

    // Each of the two formats is written and read back, and each must have the size the screen
    // shows.
    for (const QString& name : {QStringLiteral("chart.png"), QStringLiteral("chart.bmp")}) {
        window.SaveChartFile(folder.filePath(name));
        EXPECT_EQ(QImage(folder.filePath(name)).size(), onScreen) << name.toStdString();
    }
    // The copy is held to the same size as the saved files.
    window.CopyChart();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), onScreen);
}

} // namespace
