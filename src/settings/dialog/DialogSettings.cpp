/*
 * Builds the settings dialog and keeps two copies of one ChildSettings record. WorkingValues
 * follows the controls and the colour picks, and SavedValues is what GetValues reports. On every
 * non-spontaneous show, FormShow fills the controls from WorkingValues and relabels them. OK runs
 * TakeControlValues, which writes the controls back or throws TError, and only a full pass copies
 * WorkingValues into SavedValues. Cancel copies SavedValues back. A channel row is addressed by
 * its index in ChannelDisplayOrder, counted through all three groups, and that order maps each row
 * to the record's fields.
 */
#include "DialogSettings.h"

#include "ChannelSettings.h"
#include "Colours.h"
#include "Error.h"
#include "Platform.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <span>

namespace {

// Both OK and the stepper keep the line width in this range. With the two-character validator, 99
// is also the largest value that can be typed.
constexpr int MinLineWidth = 1;
constexpr int MaxLineWidth = 99;

// The channel shown in a row of the three groups, counted through all three.
const TChannelInfo& channelInRow(std::size_t row)
{
    // row must be below the size of ChannelDisplayOrder. It picks the channel whose ChannelTable
    // entry gives the widget names and the default caption.
    return ChannelTable[ChannelDisplayOrder[row]];
}

/// A coloured field that reports a click with the left button.
class TColorPanel : public QFrame
{
public:
    // The callback takes no arguments, so the caller binds whatever it needs, such as the row
    // index, into it.
    TColorPanel(QWidget* parent, std::function<void()> onClick) : QFrame(parent), OnClick(std::move(onClick))
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setFixedSize(21, 21);
        // Without auto-fill, the Window colour that ShowChannelColor puts in the palette would not
        // be painted, and the panel would show its parent's background.
        setAutoFillBackground(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Accepting only the left-button press makes Qt send the matching release to this panel.
    // Presses of other buttons are ignored and go on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(event->button() == Qt::LeftButton); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click counts only when the button is released inside the panel, so moving off the
        // panel before releasing cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            OnClick();
    }

private:
    std::function<void()> OnClick;
};

// The widget is created as a child of parent, so Qt deletes it with the dialog. The object name is
// set straight away.
template <typename TWidget> TWidget* makeNamed(QWidget* parent, const QString& name)
{
    auto* widget = new TWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

// Builds the widget tree once. Texts and values stay empty until showEvent runs FormShow, which
// fills the values and then calls UpdateCaptions.
TDialogSettings::TDialogSettings(TPlatform& platform, const TLanguage& language, QWidget* parent)
    : QDialog(parent), Platform(platform), Language(language)
{
    setObjectName(QStringLiteral("DialogSettings"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    Panel = makeNamed<QFrame>(this, QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LabelHeader = makeNamed<QLabel>(Panel, QStringLiteral("LabelHeader"));

    GroupBoxInputs = makeNamed<QGroupBox>(Panel, QStringLiteral("GroupBoxInputs"));
    buildChannelRows(GroupBoxInputs, TChannelGroup::Input);

    GroupBoxOthers = makeNamed<QGroupBox>(Panel, QStringLiteral("GroupBoxOthers"));
    auto* othersDisplay = new QVBoxLayout;
    // The display-mode column goes into grid column 4. That is past the stretching column 3 set by
    // buildChannelRows, and the column spans all rows (-1) at the top.
    buildChannelRows(GroupBoxOthers, TChannelGroup::OtherMeasuredValue)
        ->addLayout(othersDisplay, 0, 4, -1, 1, Qt::AlignTop);
    LabelOthersBHeader = makeNamed<QLabel>(GroupBoxOthers, QStringLiteral("LabelOthersBHeader"));
    RadioOthersShowLines = makeNamed<QRadioButton>(GroupBoxOthers, QStringLiteral("RadioOthersShowLines"));
    // Each Lines/Bars pair shares its group box as parent, so Qt's auto-exclusive radio buttons
    // keep one choice per group, apart from the other groups.
    RadioOthersShowBars = makeNamed<QRadioButton>(GroupBoxOthers, QStringLiteral("RadioOthersShowBars"));
    // The casts give the braced list a single element type, so the loop can iterate it as QWidget
    // pointers.
    for (QWidget* widget : {static_cast<QWidget*>(LabelOthersBHeader), static_cast<QWidget*>(RadioOthersShowLines),
                            static_cast<QWidget*>(RadioOthersShowBars)})
        othersDisplay->addWidget(widget);

    GroupBoxExits = makeNamed<QGroupBox>(Panel, QStringLiteral("GroupBoxExits"));
    auto* exitsDisplay = new QVBoxLayout;
    buildChannelRows(GroupBoxExits, TChannelGroup::Output)->addLayout(exitsDisplay, 0, 4, -1, 1, Qt::AlignTop);
    LabelRBHeader = makeNamed<QLabel>(GroupBoxExits, QStringLiteral("LabelRBHeader"));
    RadioRShowLines = makeNamed<QRadioButton>(GroupBoxExits, QStringLiteral("RadioRShowLines"));
    RadioRShowBars = makeNamed<QRadioButton>(GroupBoxExits, QStringLiteral("RadioRShowBars"));
    for (QWidget* widget : {static_cast<QWidget*>(LabelRBHeader), static_cast<QWidget*>(RadioRShowLines),
                            static_cast<QWidget*>(RadioRShowBars)})
        exitsDisplay->addWidget(widget);

    GroupLineWidth = makeNamed<QGroupBox>(Panel, QStringLiteral("GroupLineWidth"));
    EditLineWidth = makeNamed<QLineEdit>(GroupLineWidth, QStringLiteral("EditLineWidth"));
    EditLineWidth->setFixedWidth(40);
    // Limits typing to two characters; unlike a maximum length it does not cut a longer value from the INI
    // file, which is shown and then refused on OK.
    EditLineWidth->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,2}")), EditLineWidth));
    auto* lineWidthLayout = new QHBoxLayout(GroupLineWidth);
    // No spacing, so the stepper sits directly against the edit.
    lineWidthLayout->setSpacing(0);
    lineWidthLayout->addWidget(EditLineWidth);
    lineWidthLayout->addWidget(buildLineWidthStepper());
    lineWidthLayout->addStretch();

    GroupAxisLabels = makeNamed<QGroupBox>(Panel, QStringLiteral("GroupAxisLabels"));
    RadioAxisDynamic = makeNamed<QRadioButton>(GroupAxisLabels, QStringLiteral("RadioAxisDynamic"));
    RadioAxisFixed = makeNamed<QRadioButton>(GroupAxisLabels, QStringLiteral("RadioAxisFixed"));
    LabelYMin = makeNamed<QLabel>(GroupAxisLabels, QStringLiteral("LabelYMin"));
    EditYMin = makeNamed<QLineEdit>(GroupAxisLabels, QStringLiteral("EditYMin"));
    LabelYMax = makeNamed<QLabel>(GroupAxisLabels, QStringLiteral("LabelYMax"));
    EditYMax = makeNamed<QLineEdit>(GroupAxisLabels, QStringLiteral("EditYMax"));
    EditYMin->setFixedWidth(60);
    EditYMax->setFixedWidth(60);
    auto* axisLayout = new QGridLayout(GroupAxisLabels);
    axisLayout->addWidget(RadioAxisDynamic, 0, 0, 1, 2);
    axisLayout->addWidget(RadioAxisFixed, 1, 0, 1, 2);
    axisLayout->addWidget(LabelYMin, 2, 0);
    axisLayout->addWidget(EditYMin, 2, 1, Qt::AlignLeft);
    axisLayout->addWidget(LabelYMax, 3, 0);
    axisLayout->addWidget(EditYMax, 3, 1, Qt::AlignLeft);

    LabelOutputHeadline = makeNamed<QLabel>(Panel, QStringLiteral("LabelOutputHeadline"));
    EditOutputHeadline = makeNamed<QLineEdit>(Panel, QStringLiteral("EditOutputHeadline"));
    auto* headlineLayout = new QHBoxLayout;
    headlineLayout->addWidget(LabelOutputHeadline);
    headlineLayout->addWidget(EditOutputHeadline, 1);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(GroupLineWidth);
    rightColumn->addWidget(GroupAxisLabels);
    rightColumn->addStretch();
    auto* panelLayout = new QGridLayout(Panel);
    panelLayout->addWidget(LabelHeader, 0, 0, 1, 2);
    panelLayout->addWidget(GroupBoxInputs, 1, 0);
    panelLayout->addLayout(rightColumn, 1, 1);
    panelLayout->addWidget(GroupBoxOthers, 2, 0, 1, 2);
    panelLayout->addWidget(GroupBoxExits, 3, 0, 1, 2);
    panelLayout->addLayout(headlineLayout, 4, 0, 1, 2);

    DefaultButton = makeNamed<QPushButton>(this, QStringLiteral("DefaultButton"));
    OKBtn = makeNamed<QPushButton>(this, QStringLiteral("OKBtn"));
    CancelBtn = makeNamed<QPushButton>(this, QStringLiteral("CancelBtn"));
    // As the default button, OK is triggered by Enter in any of the dialog's edits.
    OKBtn->setDefault(true);
    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(DefaultButton);
    buttonLayout->addStretch();
    buttonLayout->addWidget(OKBtn);
    buttonLayout->addWidget(CancelBtn);

    // On a small screen the panel scrolls, and the buttons stay in view.
    PanelScroll = new TContentSizedScrollArea(Panel, this);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(PanelScroll);
    dialogLayout->addLayout(buttonLayout);

    connect(OKBtn, &QPushButton::clicked, this, &TDialogSettings::OKBtnClick);
    // Cancel goes to the overridden reject, which restores WorkingValues from SavedValues before
    // closing.
    connect(CancelBtn, &QPushButton::clicked, this, &TDialogSettings::reject);
    connect(DefaultButton, &QPushButton::clicked, this, &TDialogSettings::DefaultButtonClick);
}

// ChannelsOf must return a span lying inside ChannelDisplayOrder, because the pointer difference
// gives the group's first display index. For example, a span that starts at entry 7 and holds 4
// channels fills Channels[7] to Channels[10] in grid rows 0 to 3.
QGridLayout* TDialogSettings::buildChannelRows(QGroupBox* group, TChannelGroup channels)
{
    auto* grid = new QGridLayout(group);
    const std::span<const TChannel> rows = ChannelsOf(channels);
    const auto first = std::size_t(rows.data() - ChannelDisplayOrder.data());
    for (std::size_t channel = first; channel < first + rows.size(); ++channel) {
        const QStringView name = channelInRow(channel).Name;
        TChannelControls& controls = Channels[channel];
        controls.Label = makeNamed<QLabel>(group, QStringLiteral("Label%1").arg(name));
        controls.Edit = makeNamed<QLineEdit>(group, QStringLiteral("Edit%1").arg(name));
        controls.Edit->setFixedWidth(177);
        // The display index is captured by value, so each panel opens the picker for its own row.
        // The panel is a child of the dialog, so this outlives it.
        controls.Color = new TColorPanel(group, [this, channel] { PickChannelColor(channel); });
        controls.Color->setObjectName(QStringLiteral("Color%1").arg(name));
        const int row = int(channel - first);
        grid->addWidget(controls.Label, row, 0);
        grid->addWidget(controls.Edit, row, 1);
        grid->addWidget(controls.Color, row, 2);
    }
    // The empty column 3 takes the spare width, which keeps the three fixed-size columns together
    // at the left.
    grid->setColumnStretch(3, 1);
    return grid;
}

QWidget* TDialogSettings::buildLineWidthStepper()
{
    auto* upDown = makeNamed<QWidget>(GroupLineWidth, QStringLiteral("UpDownLineWidth"));
    auto* layout = new QVBoxLayout(upDown);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The up arrow adds 1 and the down arrow subtracts 1.
    for (const auto& [arrow, step] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        // Holding a button repeats clicked, so the width keeps stepping, and the clamp stops it at
        // 1 or 99.
        button->setAutoRepeat(true);
        // The buttons take no focus, so keyboard focus stays where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        connect(button, &QToolButton::clicked, this, [this, step] { stepLineWidth(step); });
        layout->addWidget(button);
    }
    return upDown;
}

void TDialogSettings::stepLineWidth(int step)
{
    // A value out of range steps to the nearer end of the range, a text that is no number to its lower end.
    bool isNumber = false;
    const int shown = EditLineWidth->text().toInt(&isNumber);
    // Traced: "5" up gives 6. "150" is clamped to 100, so up gives 101, clamped to 99, and down
    // gives 99. "-7" becomes 0, and up gives 1. "abc" starts from 0, so up gives 1 and down gives
    // -1, clamped to 1.
    const int from = isNumber ? std::clamp(shown, MinLineWidth - 1, MaxLineWidth + 1) : MinLineWidth - 1;
    EditLineWidth->setText(QString::number(std::clamp(from + step, MinLineWidth, MaxLineWidth)));
}

void TDialogSettings::SetValues(const ChildSettings& values)
{
    // Both copies start from the record, so a Cancel before any OK falls back to exactly what was
    // given.
    SavedValues = values;
    WorkingValues = values;
}

QString TDialogSettings::labelForStorage(const QString& text, TTextEntry defaultName) const
{
    // Only text equal to the channel's name in the current language becomes DEFAULT_LABEL, so that
    // label follows later language changes. Any other text is stored literally, including the name
    // in another language.
    return text == Language.Text(defaultName) ? DefaultLabel.toString() : text;
}

void TDialogSettings::UpdateCaptions()
{
    setWindowTitle(Language.Text(TxtSettings));
    LabelHeader->setText(Language.Text(TxtGraphicOptions) + u':');
    GroupLineWidth->setTitle(Language.Text(TxtLineWidth) + u' ');
    GroupAxisLabels->setTitle(Language.Text(TxtScaleYAxis) + u' ');
    RadioAxisDynamic->setText(Language.Text(TxtDynamic));
    RadioAxisFixed->setText(Language.Text(TxtFixed));
    LabelYMin->setText(Language.Text(TxtMin));
    LabelYMax->setText(Language.Text(TxtMax));
    LabelOutputHeadline->setText(Language.Text(TxtOutputHeading));
    LabelOthersBHeader->setText(Language.Text(TxtDisplayAs));
    LabelRBHeader->setText(Language.Text(TxtDisplayAs));
    RadioOthersShowBars->setText(Language.Text(TxtBars));
    RadioRShowBars->setText(Language.Text(TxtBars));
    RadioOthersShowLines->setText(Language.Text(TxtLines));
    RadioRShowLines->setText(Language.Text(TxtLines));
    OKBtn->setText(Language.Text(TxtOk));
    CancelBtn->setText(Language.Text(TxtCancel));
    DefaultButton->setText(Language.Text(TxtDefault));
    GroupBoxInputs->setTitle(Language.Text(TxtInputs) + u' ');
    GroupBoxOthers->setTitle(Language.Text(TxtOtherValues) + u' ');
    GroupBoxExits->setTitle(Language.Text(TxtOutputs) + u' ');

    // One width for the label column of all three groups, so that their edits line up in every language.
    int labelWidth = 0;
    for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
        // The text is set before sizeHint is read, so the width measured is that of the current
        // language's names.
        Channels[channel].Label->setText(Language.Text(channelInRow(channel).DefaultName));
        labelWidth = std::max(labelWidth, Channels[channel].Label->sizeHint().width());
    }
    // Each label's minimum is set anew, so a language with shorter names can narrow the column
    // again.
    for (const TChannelControls& controls : Channels)
        controls.Label->setMinimumWidth(labelWidth);
}

void TDialogSettings::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the edits in progress instead of refilling the controls from
    // the record.
    if (!event->spontaneous()) {
        FormShow();
        // After the relabelling, whose captions decide the size; never larger than the content.
        // The panel's new size reaches the dialog's layout only when the scroll area says that it changed.
        Panel->layout()->activate();
        PanelScroll->updateGeometry();
        // This caps the dialog at its content size. On a smaller screen it can still be smaller,
        // and the panel then scrolls.
        setMaximumSize(sizeHint());
        CenterDialogOnScreen(*this);
    }
    QDialog::showEvent(event);
}

// Fills from WorkingValues, so after the Default button the defaults appear.
void TDialogSettings::FormShow()
{
    EditOutputHeadline->setText(WorkingValues.ChartTitle);
    EditLineWidth->setText(QString::number(WorkingValues.LineWidth));
    (WorkingValues.DynamicScaling ? RadioAxisDynamic : RadioAxisFixed)->setChecked(true);
    EditYMin->setText(QString::number(WorkingValues.AxisMin));
    EditYMax->setText(QString::number(WorkingValues.AxisMax));
    for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
        const TChannel shown = ChannelDisplayOrder[channel];
        // The stored form is turned into the text shown. DEFAULT_LABEL appears as the channel's
        // name in the current language.
        Channels[channel].Edit->setText(
            LabelForDisplay(LabelOf(WorkingValues, shown), ChannelTable[shown].DefaultName, Language));
        ShowChannelColor(channel);
    }
    (WorkingValues.OthersShowBars ? RadioOthersShowBars : RadioOthersShowLines)->setChecked(true);
    (WorkingValues.RShowBars ? RadioRShowBars : RadioRShowLines)->setChecked(true);
    // Relabelling comes last, and showEvent relies on that to size the dialog from the new
    // captions.
    UpdateCaptions();
}

// A refusal can come after some fields were already written into WorkingValues. They stay there
// while the dialog is open, and reject drops them.
void TDialogSettings::OKBtnClick()
{
    try {
        TakeControlValues();
    } catch (const TError& error) {
        // An exception cannot travel through Qt's event loop, so the refusal is shown here.
        ShowError(Platform.Boxes, this, Language, error);
        return;
    }
    // Reached only when every field passed, so SavedValues never holds a half-taken entry.
    SavedValues = WorkingValues;
    accept();
}

// The fields are taken in a fixed order. The first refusal throws and stops, so fields after it
// keep their previous working values.
void TDialogSettings::TakeControlValues()
{
    WorkingValues.ChartTitle = EditOutputHeadline->text();
    WorkingValues.DynamicScaling = RadioAxisDynamic->isChecked();

    bool isNumber = false;
    const int lineWidth = EditLineWidth->text().toInt(&isNumber);
    // Text that is no number, such as an empty edit, throws TxtMsgInvalidLineWidth. A number
    // outside 1 to 99, such as 0 or 100, throws the same after focusing the edit.
    if (!isNumber)
        throw TError(TxtMsgInvalidLineWidth);
    if (lineWidth < MinLineWidth || lineWidth > MaxLineWidth) {
        EditLineWidth->setFocus();
        throw TError(TxtMsgInvalidLineWidth);
    }
    WorkingValues.LineWidth = lineWidth;

    bool minIsNumber = false;
    bool maxIsNumber = false;
    const int axisMin = EditYMin->text().toInt(&minIsNumber);
    const int axisMax = EditYMax->text().toInt(&maxIsNumber);
    // Both limits must parse as integers. Only when both do are they stored.
    if (!minIsNumber || !maxIsNumber)
        throw TError(TxtMsgYAxisNumbersOnly);
    WorkingValues.AxisMin = axisMin;
    WorkingValues.AxisMax = axisMax;

    for (std::size_t channel = 0; channel < ChannelCount; ++channel) {
        QLineEdit* edit = Channels[channel].Edit;
        // Focus goes to the first empty label in display order.
        if (edit->text().isEmpty()) {
            edit->setFocus();
            throw TError(TxtMsgEnterIdentifier);
        }
        const TChannel shown = ChannelDisplayOrder[channel];
        // LabelOf gives a reference into the record, so this assignment writes the channel's field
        // directly.
        LabelOf(WorkingValues, shown) = labelForStorage(edit->text(), ChannelTable[shown].DefaultName);
    }

    WorkingValues.OthersShowBars = RadioOthersShowBars->isChecked();
    WorkingValues.RShowBars = RadioRShowBars->isChecked();
}

void TDialogSettings::reject()
{
    // The next show without a new SetValues starts again from the last accepted record.
    WorkingValues = SavedValues;
    QDialog::reject();
}

void TDialogSettings::DefaultButtonClick()
{
    // The record's defaults keep the labels as "DEFAULT_LABEL"; the edits show them as the current language's
    // names, and OK stores those unchanged names as "DEFAULT_LABEL" again.
    SavedValues = ChildSettings{};
    WorkingValues = SavedValues;
    FormShow();
}

void TDialogSettings::PickChannelColor(std::size_t channel)
{
    // A reference to the record's colour field for this row's channel, found through the display
    // order.
    std::int32_t& field = ColourOf(WorkingValues, ChannelDisplayOrder[channel]);
    std::int32_t colour = field;
    // The picker works on a copy and is also given the whole working record. Whatever value it
    // leaves in the copy is written back.
    Platform.Dialogs.ShowColorDialog(colour, this, WorkingValues);
    field = colour;
    ShowChannelColor(channel);
}

void TDialogSettings::ShowChannelColor(std::size_t channel)
{
    QFrame* panel = Channels[channel].Color;
    QPalette palette = panel->palette();
    // ToQColor converts the stored integer, red in the lowest byte, into the Window colour that
    // the panel's auto-fill paints.
    palette.setColor(QPalette::Window, ToQColor(ColourOf(WorkingValues, ChannelDisplayOrder[channel])));
    panel->setPalette(palette);
}
