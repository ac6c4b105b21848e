/*
 * Tests drive TDialogSettings through its real child widgets, which they find by object name. The
 * dialog runs on a TPlatform built from a fake colour dialog, recorded message boxes and desktop
 * programs. Each test loads a ChildSettings with SetValues, shows the dialog, types into edits or
 * clicks buttons and colour frames, then checks GetValues, result(), visibility, focus and the
 * recorded error boxes. The Channels table binds each channel name to its label and colour
 * members, so one loop covers every "Edit<Name>" edit and every "Color<Name>" frame. The fixture
 * members are declared in build order, with the dialog last.
 */
#include "DialogSettings.h"
#include "CommonDialogs.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "TextTable.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// Name forms the widget names "Edit"+Name and "Color"+Name. Label and Color are member pointers,
// used as settings.*Label, so one loop can read or write any channel's fields.
struct TChannel
{
    QString Name;
    QString ChildSettings::*Label;
    std::int32_t ChildSettings::*Color;
    TTextEntry DefaultName;
};

// Fifteen entries: T1 to T6, TD, Flow, Volume, Power, Energy, R1 to R3 and RError.
const std::vector<TChannel> Channels = {
    {QStringLiteral("T1"), &ChildSettings::T1Label, &ChildSettings::T1Color, TxtSensorT1},
    {QStringLiteral("T2"), &ChildSettings::T2Label, &ChildSettings::T2Color, TxtSensorT2},
    {QStringLiteral("T3"), &ChildSettings::T3Label, &ChildSettings::T3Color, TxtSensorT3},
    {QStringLiteral("T4"), &ChildSettings::T4Label, &ChildSettings::T4Color, TxtSensorT4},
    {QStringLiteral("T5"), &ChildSettings::T5Label, &ChildSettings::T5Color, TxtSensorT5},
    {QStringLiteral("T6"), &ChildSettings::T6Label, &ChildSettings::T6Color, TxtSensorT6},
    {QStringLiteral("TD"), &ChildSettings::TDLabel, &ChildSettings::TDColor, TxtSensorTD},
    {QStringLiteral("Flow"), &ChildSettings::FlowLabel, &ChildSettings::FlowColor, TxtFlow},
    {QStringLiteral("Volume"), &ChildSettings::VolumeLabel, &ChildSettings::VolumeColor, TxtVolume},
    {QStringLiteral("Power"), &ChildSettings::PowerLabel, &ChildSettings::PowerColor, TxtPower},
    {QStringLiteral("Energy"), &ChildSettings::EnergyLabel, &ChildSettings::EnergyColor, TxtEnergy},
    {QStringLiteral("R1"), &ChildSettings::R1Label, &ChildSettings::R1Color, TxtOutputR1},
    {QStringLiteral("R2"), &ChildSettings::R2Label, &ChildSettings::R2Color, TxtOutputR2},
    {QStringLiteral("R3"), &ChildSettings::R3Label, &ChildSettings::R3Color, TxtOutputR3},
    {QStringLiteral("RError"), &ChildSettings::RErrorLabel, &ChildSettings::RErrorColor, TxtOutputRError},
};

// Every field away from its default, each label and colour its own.
ChildSettings sampleSettings()
{
    ChildSettings settings;
    settings.ChartTitle = QStringLiteral("Kollektorfeld Süd");
    settings.LineWidth = 7;
    settings.AxisMin = -25;
    settings.AxisMax = 95;
    settings.DynamicScaling = false;
    // Each channel adds 0x030507, so T1 gets 0x102030, T2 gets 0x132537, and RError, the
    // fifteenth, gets 0x3A6692. No byte carries into the next, so every colour is distinct in each
    // of its bytes.
    std::int32_t colour = 0x102030;
    for (const TChannel& channel : Channels) {
        // The labels read "Fühler T1", "Fühler T2" and so on, so each differs from the others and
        // from any default wording.
        settings.*channel.Label = QStringLiteral("Fühler ") + channel.Name;
        settings.*channel.Color = colour;
        colour += 0x030507;
    }
    // OthersShowBars is set to false, the opposite of what the default test expects after
    // DefaultButton, so a control that ignores this field is caught.
    settings.OthersShowBars = false;
    settings.RShowBars = true;
    return settings;
}

QColor rgb(std::int32_t colour)
{
    // The lowest byte is red, the next is green and the third is blue, and any higher byte is
    // dropped. For example, 0x102030 becomes red 0x30, green 0x20, blue 0x10.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The file and date dialogs always report false. The colour dialog logs every call and writes
// Answer into the colour when Answer is set. Otherwise the colour is left as it was, which is how
// a cancel looks to the dialog.
class FakeColorDialog : public TCommonDialogs
{
public:
    struct TCall
    {
        std::int32_t Colour;
        QWidget* Owner;
        // Settings is held by value, so each entry keeps the record as it was at the time of the
        // call, even after later picks.
        ChildSettings Settings;
    };

    bool ShowFileDialog(QString&, QWidget*, const QString&, const QString&, const QString&, bool,
                        const QLocale&) override
    {
        return false;
    }
    bool ShowDateDialog(QDate&, QWidget*, const QString&, const QList<QDate>&, const QLocale&) override
    {
        return false;
    }

    void ShowColorDialog(std::int32_t& colour, QWidget* owner, const ChildSettings& settings) override
    {
        // The log is written before the answer is applied, so Colour holds the value that was
        // passed in.
        Calls.push_back({colour, owner, settings});
        if (Answer)
            colour = *Answer;
    }

    std::optional<std::int32_t> Answer; // nothing: the user cancels
    std::vector<TCall> Calls;
};

class DialogSettingsTest : public ::testing::Test
{
protected:
    template <typename TWidget> TWidget* child(const QString& name)
    {
        // A missing widget throws with its name, so a renamed control fails the test with a
        // readable message instead of crashing on a null pointer.
        auto* widget = dialog.findChild<TWidget*>(name);
        if (!widget)
            throw std::logic_error("no widget " + name.toStdString());
        return widget;
    }
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(name); }
    QRadioButton* radio(const QString& name) { return child<QRadioButton>(name); }
    QColor panelColour(const QString& channel)
    {
        // A channel's colour shows as the Window role of its "Color<channel>" frame's palette.
        return child<QFrame>(QStringLiteral("Color") + channel)->palette().color(QPalette::Window);
    }
    void click(const QString& button) { child<QPushButton>(button)->click(); }
    void clickColour(const QString& channel)
    {
        // The colour panel is a QFrame, not a button, so it takes a real mouse press and release
        // rather than click().
        QTest::mouseClick(child<QFrame>(QStringLiteral("Color") + channel), Qt::LeftButton);
    }

    TLanguage language;
    FakeColorDialog colorDialog;
    TRecordedBoxes boxes;
    TDesktopPrograms programs{QStringLiteral("/"), QDir::homePath()};
    // Members are built in declaration order: the platform needs colorDialog, boxes and programs
    // to exist first, and the dialog needs the platform and language. The dialog is destroyed
    // first, before the objects it refers to.
    TPlatform platform{colorDialog, boxes, programs};
    TDialogSettings dialog{platform, language};
};

TEST_F(DialogSettingsTest, ShowsEveryFieldAndReturnsItUnchangedOnOk)
{
    // Every field is away from its default, so a control that shows the wrong field, or an OK that
    // drops a field, makes the round trip fail.
    const ChildSettings settings = sampleSettings();
    dialog.SetValues(settings);
    dialog.show();

    EXPECT_EQ(edit(QStringLiteral("EditOutputHeadline"))->text(), settings.ChartTitle);
    EXPECT_EQ(edit(QStringLiteral("EditLineWidth"))->text(), QStringLiteral("7"));
    // DynamicScaling is false, so the fixed-axis radio must be the checked one.
    EXPECT_TRUE(radio(QStringLiteral("RadioAxisFixed"))->isChecked());
    EXPECT_EQ(edit(QStringLiteral("EditYMin"))->text(), QStringLiteral("-25"));
    EXPECT_EQ(edit(QStringLiteral("EditYMax"))->text(), QStringLiteral("95"));
    for (const TChannel& channel : Channels) {
        SCOPED_TRACE(channel.Name.toStdString());
        EXPECT_EQ(edit(QStringLiteral("Edit") + channel.Name)->text(), settings.*channel.Label);
        EXPECT_EQ(panelColour(channel.Name), rgb(settings.*channel.Color));
    }
    // OthersShowBars is false, which shows as the lines radio being checked.
    EXPECT_TRUE(radio(QStringLiteral("RadioOthersShowLines"))->isChecked());
    EXPECT_TRUE(radio(QStringLiteral("RadioRShowBars"))->isChecked());

    click(QStringLiteral("OKBtn"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetValues(), settings);
    // An unchanged record passes validation, so no error box is recorded.
    EXPECT_TRUE(boxes.Errors().isEmpty());
}

TEST_F(DialogSettingsTest, OkTakesEachControlIntoItsOwnField)
{
    ChildSettings expected = sampleSettings();
    // The test starts from defaults and sets each control by hand, to prove that OK maps every
    // control to its own field.
    dialog.SetValues(ChildSettings{});
    dialog.show();

    edit(QStringLiteral("EditOutputHeadline"))->setText(expected.ChartTitle);
    edit(QStringLiteral("EditLineWidth"))->setText(QStringLiteral("7"));
    radio(QStringLiteral("RadioAxisFixed"))->setChecked(true);
    edit(QStringLiteral("EditYMin"))->setText(QStringLiteral("-25"));
    edit(QStringLiteral("EditYMax"))->setText(QStringLiteral("95"));
    for (const TChannel& channel : Channels) {
        edit(QStringLiteral("Edit") + channel.Name)->setText(expected.*channel.Label);
        // Colours can only change through the picker, which is not used here, so the expected
        // colours fall back to the defaults.
        expected.*channel.Color = ChildSettings{}.*channel.Color;
    }
    radio(QStringLiteral("RadioOthersShowLines"))->setChecked(true);
    radio(QStringLiteral("RadioRShowBars"))->setChecked(true);

    click(QStringLiteral("OKBtn"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetValues(), expected);
}

TEST_F(DialogSettingsTest, LabelAtTheDefaultNameFollowsTheLanguageTypedLabelsStay)
{
    // T2 holds the English wording, and T3 holds the current wording in lower case. Each differs
    // from the current language's text, so both count as typed labels and must be kept.
    const QString englishT2 = GetTextOfRow(RowEnglish, TxtSensorT2);
    const QString lowerCaseT3 = language.Text(TxtSensorT3).toLower();
    ChildSettings settings;
    settings.T2Label = englishT2;
    settings.T3Label = lowerCaseT3;
    dialog.SetValues(settings);
    dialog.show();
    EXPECT_EQ(edit(QStringLiteral("EditT1"))->text(), language.Text(TxtSensorT1));
    EXPECT_EQ(edit(QStringLiteral("EditT2"))->text(), englishT2);
    edit(QStringLiteral("EditT4"))->setText(QStringLiteral("Kollektor"));
    // A label of only spaces is not treated as empty. It raises no error and is stored as typed.
    edit(QStringLiteral("EditT5"))->setText(QStringLiteral("  "));
    click(QStringLiteral("OKBtn"));

    ChildSettings stored = dialog.GetValues();
    // T1 was shown with the language's default text and left untouched, so it is stored as
    // DefaultLabel, not as that text. RError, never touched, follows the same rule.
    EXPECT_EQ(stored.T1Label, DefaultLabel);
    EXPECT_EQ(stored.T2Label, englishT2);
    EXPECT_EQ(stored.T3Label, lowerCaseT3);
    EXPECT_EQ(stored.T4Label, QStringLiteral("Kollektor"));
    EXPECT_EQ(stored.T5Label, QStringLiteral("  "));
    EXPECT_EQ(stored.RErrorLabel, DefaultLabel);

    // Next use, after a change of language: shown and relabelled in English.
    language.SetRow(RowEnglish);
    dialog.SetValues(stored);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), language.Text(TxtSettings));
    EXPECT_EQ(child<QLabel>(QStringLiteral("LabelT1"))->text(), language.Text(TxtSensorT1));
    // The group box title carries one trailing space after the translated text.
    EXPECT_EQ(child<QGroupBox>(QStringLiteral("GroupBoxInputs"))->title(), language.Text(TxtInputs) + u' ');
    EXPECT_EQ(child<QPushButton>(QStringLiteral("OKBtn"))->text(), language.Text(TxtOk));
    EXPECT_EQ(edit(QStringLiteral("EditT1"))->text(), language.Text(TxtSensorT1));
    EXPECT_EQ(edit(QStringLiteral("EditT4"))->text(), QStringLiteral("Kollektor"));
    click(QStringLiteral("OKBtn"));
    // The English wording is now the default name itself.
    EXPECT_EQ(dialog.GetValues().T2Label, DefaultLabel);
}

TEST_F(DialogSettingsTest, ColourPickerEditsTheWorkingRecordAndCancelDropsIt)
{
    const ChildSettings settings = sampleSettings();
    dialog.SetValues(settings);
    dialog.show();

    colorDialog.Answer = 0x123456;
    clickColour(QStringLiteral("Power"));
    colorDialog.Answer = 0x654321;
    clickColour(QStringLiteral("Volume"));
    colorDialog.Answer.reset();
    clickColour(QStringLiteral("T1"));

    ASSERT_EQ(colorDialog.Calls.size(), 3u);
    EXPECT_EQ(colorDialog.Calls[0].Colour, settings.PowerColor);
    EXPECT_EQ(colorDialog.Calls[0].Owner, &dialog);
    // The first pick receives the working record, which at that point still equals the record
    // given to SetValues, and the dialog itself as owner.
    EXPECT_EQ(colorDialog.Calls[0].Settings, settings);
    // The custom colours show the colours as edited so far.
    EXPECT_EQ(colorDialog.Calls[1].Colour, settings.VolumeColor);
    // The second call's record already holds the first pick, so picks go into the working record
    // at once.
    EXPECT_EQ(colorDialog.Calls[1].Settings.PowerColor, 0x123456);
    EXPECT_EQ(panelColour(QStringLiteral("Power")), rgb(0x123456));
    EXPECT_EQ(panelColour(QStringLiteral("Volume")), rgb(0x654321));
    // Answer was reset before T1, so that pick counts as a cancel and the panel keeps the stored
    // colour.
    EXPECT_EQ(panelColour(QStringLiteral("T1")), rgb(settings.T1Color));

    click(QStringLiteral("OKBtn"));
    ChildSettings expected = settings;
    expected.PowerColor = 0x123456;
    expected.VolumeColor = 0x654321;
    EXPECT_EQ(dialog.GetValues(), expected);

    // A colour picked and then cancelled is gone when the dialog shows again.
    dialog.SetValues(settings);
    dialog.show();
    colorDialog.Answer = 0x00FF00;
    clickColour(QStringLiteral("R1"));
    click(QStringLiteral("CancelBtn"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // After Cancel, GetValues still returns the record from SetValues, and the R1 pick is lost.
    EXPECT_EQ(dialog.GetValues(), settings);
    dialog.show();
    // Showing again without SetValues rebuilds the panels from the stored record, so the dropped
    // pick does not come back.
    EXPECT_EQ(panelColour(QStringLiteral("R1")), rgb(settings.R1Color));
}

TEST_F(DialogSettingsTest, RefusedEntryShowsItsMessageFocusesTheFieldAndKeepsTheDialogOpen)
{
    struct TCase
    {
        const char* Name;
        std::int32_t StoredLineWidth;
        std::vector<std::pair<QString, QString>> Typed; // edit, text
        TTextEntry Message;
        // Only out-of-range line widths and empty labels move the focus. Text or empty line widths
        // and axis errors leave it where it was.
        QString Focus; // empty: stays where it was
    };
    const std::vector<TCase> cases = {
        {"line width 0",
         7,
         {{QStringLiteral("EditLineWidth"), QStringLiteral("0")}},
         TxtMsgInvalidLineWidth,
         QStringLiteral("EditLineWidth")},
        {"negative line width",
         7,
         {{QStringLiteral("EditLineWidth"), QStringLiteral("-1")}},
         TxtMsgInvalidLineWidth,
         QStringLiteral("EditLineWidth")},
        {"line width 100 from the INI file", 100, {}, TxtMsgInvalidLineWidth, QStringLiteral("EditLineWidth")},
        {"line width not a number",
         7,
         {{QStringLiteral("EditLineWidth"), QStringLiteral("ab")}},
         TxtMsgInvalidLineWidth,
         {}},
        {"empty line width", 7, {{QStringLiteral("EditLineWidth"), {}}}, TxtMsgInvalidLineWidth, {}},
        {"decimal axis minimum", 7, {{QStringLiteral("EditYMin"), QStringLiteral("1,5")}}, TxtMsgYAxisNumbersOnly, {}},
        {"text as axis maximum", 7, {{QStringLiteral("EditYMax"), QStringLiteral("abc")}}, TxtMsgYAxisNumbersOnly, {}},
        {"axis minimum beyond 32 bits",
         7,
         {{QStringLiteral("EditYMin"), QStringLiteral("3000000000")}},
         TxtMsgYAxisNumbersOnly,
         {}},
        {"empty T3 and Flow: the first in dialog order",
         7,
         {{QStringLiteral("EditFlow"), {}}, {QStringLiteral("EditT3"), {}}},
         TxtMsgEnterIdentifier,
         QStringLiteral("EditT3")},
        {"empty last label",
         7,
         {{QStringLiteral("EditRError"), {}}},
         TxtMsgEnterIdentifier,
         QStringLiteral("EditRError")},
        {"line width before labels",
         7,
         {{QStringLiteral("EditT1"), {}}, {QStringLiteral("EditLineWidth"), QStringLiteral("0")}},
         TxtMsgInvalidLineWidth,
         QStringLiteral("EditLineWidth")},
        {"axis before labels",
         7,
         {{QStringLiteral("EditT1"), {}}, {QStringLiteral("EditYMax"), QStringLiteral("x")}},
         TxtMsgYAxisNumbersOnly,
         {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        ChildSettings settings = sampleSettings();
        settings.LineWidth = testCase.StoredLineWidth;
        dialog.SetValues(settings);
        dialog.show();
        for (const auto& [name, text] : testCase.Typed)
            edit(name)->setText(text);
        // The focus is set after the typing, so cases that leave the focus alone can be compared
        // with a known widget.
        QLineEdit* focusBefore = edit(QStringLiteral("EditOutputHeadline"));
        focusBefore->setFocus();
        // The log is cleared so that only the messages from this OK are counted.
        boxes.Shown.clear();

        click(QStringLiteral("OKBtn"));

        EXPECT_EQ(boxes.Errors(), QStringList{language.Text(testCase.Message)});
        EXPECT_EQ(dialog.focusWidget(), testCase.Focus.isEmpty() ? focusBefore : edit(testCase.Focus));
        EXPECT_TRUE(dialog.isVisible());
        // A refused OK stores nothing, and the typed texts stay in their edits for correction.
        EXPECT_EQ(dialog.GetValues(), settings);
        for (const auto& [name, text] : testCase.Typed)
            EXPECT_EQ(edit(name)->text(), text);
        // Cancel closes the dialog, and the next SetValues resets every control.
        click(QStringLiteral("CancelBtn"));
    }
}

TEST_F(DialogSettingsTest, AcceptsTheEdgesOfTheRangesAfterACorrection)
{
    dialog.SetValues(ChildSettings{});
    dialog.show();
    edit(QStringLiteral("EditLineWidth"))->setText(QStringLiteral("0"));
    click(QStringLiteral("OKBtn"));
    ASSERT_EQ(boxes.Errors().size(), 1);

    edit(QStringLiteral("EditLineWidth"))->setText(QStringLiteral("99"));
    edit(QStringLiteral("EditYMin"))->setText(QStringLiteral("100"));
    edit(QStringLiteral("EditYMax"))->setText(QStringLiteral("0"));
    click(QStringLiteral("OKBtn"));
    // The error count stays at the one box from the first try. A width of 99 is accepted, and so
    // is a minimum of 100 above a maximum of 0, since the two axis values are not compared.
    EXPECT_EQ(boxes.Errors().size(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetValues().LineWidth, 99);
    EXPECT_EQ(dialog.GetValues().AxisMin, 100);
    EXPECT_EQ(dialog.GetValues().AxisMax, 0);
}

TEST_F(DialogSettingsTest, LineWidthStepsStayWithinOneTo99)
{
    struct TCase
    {
        const char* Shown;
        Qt::ArrowType Arrow;
        const char* Expected;
    };
    // The arrows clamp the width to 1..99. From 500, down gives 99 rather than 499, and text
    // counts as below the range, so up gives 1.
    const std::vector<TCase> cases = {
        {"5", Qt::UpArrow, "6"},   {"5", Qt::DownArrow, "4"},    {"99", Qt::UpArrow, "99"},
        {"1", Qt::DownArrow, "1"}, {"500", Qt::DownArrow, "99"}, {"ab", Qt::UpArrow, "1"},
    };
    dialog.show();
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Shown);
        edit(QStringLiteral("EditLineWidth"))->setText(QString::fromLatin1(testCase.Shown));
        // The arrow buttons are found among the QToolButton children of "UpDownLineWidth" by their
        // arrow type.
        for (QToolButton* button : child<QWidget>(QStringLiteral("UpDownLineWidth"))->findChildren<QToolButton*>()) {
            if (button->arrowType() == testCase.Arrow)
                button->click();
        }
        EXPECT_EQ(edit(QStringLiteral("EditLineWidth"))->text(), QString::fromLatin1(testCase.Expected));
    }
}

// Twice the font size, as at a scale factor of 2, makes the panel taller than the offscreen screen: the panel
// scrolls, and the dialog stays on the screen with its buttons in view.
TEST_F(DialogSettingsTest, OnASmallScreenThePanelScrollsAndTheButtonsStayInView)
{
    QFont large = dialog.font();
    // pixelSize() is -1 for a font set in points, so the size is doubled in whichever unit the
    // font uses.
    if (large.pixelSize() > 0)
        large.setPixelSize(large.pixelSize() * 2);
    else
        large.setPointSizeF(large.pointSizeF() * 2);
    dialog.setFont(large);
    dialog.SetValues(sampleSettings());
    dialog.show();
    const QRect screen = dialog.screen()->availableGeometry();
    // This is a precondition, not a check of the dialog. If the panel fits the screen anyway, the
    // test stops here with "the screen is large".
    ASSERT_GT(child<QFrame>(QStringLiteral("Panel"))->sizeHint().height(), screen.height()) << "the screen is large";

    // The whole dialog, frame included, lies within the screen's available area.
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
    for (const QString& name :
         {QStringLiteral("DefaultButton"), QStringLiteral("OKBtn"), QStringLiteral("CancelBtn")}) {
        SCOPED_TRACE(name.toStdString());
        const auto* button = child<QPushButton>(name);
        EXPECT_TRUE(button->isVisible());
        // Each button's rectangle, mapped into dialog coordinates, must lie inside the dialog, so
        // no button is cut off.
        EXPECT_TRUE(dialog.rect().contains(QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())));
    }
    // A scroll bar maximum above 0 means the panel is taller than its viewport.
    EXPECT_GT(dialog.findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST_F(DialogSettingsTest, DefaultButtonShowsTheDefaultsAndOkStoresThem)
{
    dialog.SetValues(sampleSettings());
    dialog.show();
    click(QStringLiteral("DefaultButton"));

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit(QStringLiteral("EditLineWidth"))->text(), QStringLiteral("2"));
    EXPECT_TRUE(radio(QStringLiteral("RadioAxisDynamic"))->isChecked());
    EXPECT_EQ(edit(QStringLiteral("EditPower"))->text(), language.Text(TxtPower));
    // Under rgb's byte order, Qt::red corresponds to 0x0000FF.
    EXPECT_EQ(panelColour(QStringLiteral("T1")), QColor(Qt::red));
    EXPECT_TRUE(radio(QStringLiteral("RadioOthersShowBars"))->isChecked());

    click(QStringLiteral("OKBtn"));
    // DefaultButton changes only the controls. The stored record stays the sample until OK stores
    // the full default record.
    EXPECT_EQ(dialog.GetValues(), ChildSettings{});
}

} // namespace
