// The common dialogs: how the filter text becomes the list of file types, and that the dialogs open centred
// on the desktop and leave the caller's values alone when cancelled.
#include "CommonDialogs.h"
#include "DialogAnswers.h"
#include "Printing.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FileDialogNameFiltersTest, PairsBecomeQtFiltersWithTheRealPatterns)
{
    struct Case
    {
        QString filter;
        QStringList expected;
    };
    const Case cases[] = {
        {u"Log files (*.csv)|*.csv|All files (*.*)|*"_s, {u"Log files (*.csv)"_s, u"All files (*)"_s}},
        {u"Log files (*.csv)|*.csv|All files (*.*)|*|"_s, {u"Log files (*.csv)"_s, u"All files (*)"_s}},
        {u"Pictures|*.bmp;*.png|"_s, {u"Pictures (*.bmp *.png)"_s}},
        {u"Fichiers (journal) (*.csv)|*.csv|"_s, {u"Fichiers (journal) (*.csv)"_s}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        EXPECT_EQ(FileDialogNameFilters(c.filter), c.expected);
    }
}

TEST(FileTypeExtensionTest, OnlyAFilterOfOneTypeHasAnExtension)
{
    EXPECT_EQ(FileTypeExtension(u"Bilddateien (*.PNG)"_s), u"png");
    EXPECT_EQ(FileTypeExtension(u"Pictures (*.bmp *.png)"_s), QString());
    EXPECT_EQ(FileTypeExtension(u"All files (*)"_s), QString());
}

// Cancels the dialog as soon as it is shown and tells where it was.
QRect cancelAndMeasure(const char* awaited, const std::function<void()>& showDialog)
{
    QRect shownAt;
    AnswerDialogsDuring(awaited, showDialog, [&](QDialog& dialog) {
        shownAt = dialog.frameGeometry();
        dialog.reject();
    });
    return shownAt;
}

void expectCentredOnDesktop(const QRect& shownAt)
{
    ASSERT_TRUE(shownAt.isValid());
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    // The window frame, added once the dialog is placed, may shift it by its width.
    const int frameAllowance = 10;
    EXPECT_LE(std::abs(shownAt.center().x() - desktop.center().x()), frameAllowance);
    EXPECT_LE(std::abs(shownAt.center().y() - desktop.center().y()), frameAllowance);
}

class CommonDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An owner at the edge of the screen: the dialogs still open in the middle.
        owner.setGeometry(0, 0, 200, 150);
        owner.show();
    }

    TQtCommonDialogs dialogs;
    QWidget owner;
};

TEST_F(CommonDialogsTest, CancelledFileDialogOpensCentredAndKeepsThePath)
{
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "save");
        QString path = u"Chart 2009-03-05.bmp"_s;
        bool chosen = true;
        const QRect shownAt = cancelAndMeasure("the file dialog", [&] {
            chosen = dialogs.ShowFileDialog(path, &owner, u"Pictures|*.bmp|"_s, QString(), u"*.bmp"_s, open, QLocale());
        });
        EXPECT_FALSE(chosen);
        EXPECT_EQ(path, u"Chart 2009-03-05.bmp"_s);
        expectCentredOnDesktop(shownAt);
    }
}

// With "PNG" chosen and a name typed without an extension, a BMP was written: the extension came from the first type.
TEST_F(CommonDialogsTest, ANameWithoutExtensionGetsThatOfTheChosenType)
{
    QTemporaryDir folder;
    const QString filter = u"Pictures (*.bmp)|*.bmp|Pictures (*.png)|*.png|All files (*.*)|*"_s;
    struct Case
    {
        int typesDown;
        QString expected;
    };
    for (const Case& c : {Case{0, u"chart.bmp"_s}, Case{1, u"chart.png"_s}, Case{2, u"chart.bmp"_s}}) {
        SCOPED_TRACE(c.typesDown);
        QString path = u"Chart 2009-03-05.bmp"_s;
        AnswerDialogsDuring(
            "the save dialog",
            [&] { dialogs.ShowFileDialog(path, &owner, filter, folder.path(), u"*.bmp"_s, false, QLocale()); },
            [&](QDialog& dialog) {
                // As the user chooses the type: in its box, with the keyboard.
                auto* types = dialog.findChild<QComboBox*>(u"fileTypeCombo"_s);
                for (int down = 0; down < c.typesDown; ++down)
                    QTest::keyClick(types, Qt::Key_Down);
                auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
                name->setText(u"chart"_s);
                QTest::keyClick(name, Qt::Key_Return);
            });
        EXPECT_EQ(QFileInfo(path).fileName(), c.expected);
    }
}

TEST_F(CommonDialogsTest, CancelledColourDialogOpensCentredAndKeepsTheColourAndTheCustomColours)
{
    const QColor customBefore(1, 2, 3);
    QColorDialog::setCustomColor(0, customBefore);
    std::int32_t colour = 0x123456;
    const QRect shownAt =
        cancelAndMeasure("the colour dialog", [&] { dialogs.ShowColorDialog(colour, &owner, ChildSettings()); });
    EXPECT_EQ(colour, 0x123456);
    expectCentredOnDesktop(shownAt);
    EXPECT_EQ(QColorDialog::customColor(0), customBefore);
}

TEST_F(CommonDialogsTest, ColourDialogOffersTheChannelColoursPowerBeforeVolume)
{
    ChildSettings settings;
    settings.T1Color = 0x0000FF;
    settings.PowerColor = 0x00FF00;
    settings.VolumeColor = 0xFF0000;
    settings.RErrorColor = 0x808080;
    std::int32_t colour = 0;
    QList<QColor> offered;
    AnswerDialogsDuring(
        "the colour dialog", [&] { dialogs.ShowColorDialog(colour, &owner, settings); },
        [&](QDialog&) {
            for (int i = 0; i < 15; ++i)
                offered.append(QColorDialog::customColor(i));
        });

    ASSERT_EQ(offered.size(), 15);
    EXPECT_EQ(offered[0], QColor(255, 0, 0));      // T1
    EXPECT_EQ(offered[8], QColor(0, 255, 0));      // Power
    EXPECT_EQ(offered[9], QColor(0, 0, 255));      // Volume
    EXPECT_EQ(offered[14], QColor(128, 128, 128)); // RError
}

} // namespace

int main(int argc, char** argv)
{
    // Also when the tests are only listed at build time, where no display may exist.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
