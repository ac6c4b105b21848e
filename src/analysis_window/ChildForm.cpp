#include "ChildForm.h"

#include "Channel.h"
#include "ChartView.h"
#include "Colours.h"
#include "Conversion.h"
#include "DialogSettings.h"
#include "Error.h"
#include "IniSettings.h"
#include "Platform.h"
#include "Spans.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

namespace {

/// The window's settings before the first ApplySettings: empty texts, zero numbers, false flags, default colours.
ChildSettings initialSettings()
{
    const ChildSettings defaults;
    ChildSettings settings;
    settings.LineWidth = settings.AxisMin = settings.AxisMax = 0;
    settings.DynamicScaling = settings.OthersShowBars = settings.RShowBars = false;
    for (int channel = 0; channel < ChannelCount; ++channel)
        LabelOf(settings, TChannel(channel)).clear();
    return settings;
}

} // namespace

TChildform::TChildform(TDialogSettings& settingsDialog, TPlatform& platform, const TLanguage& language, QWidget* parent)
    : QWidget(parent), SettingsDialog(settingsDialog), Platform(platform), Language(language),
      Settings(initialSettings())
{
    setObjectName(QStringLiteral("Childform"));
    createPanelLeft();
    createPanelGraph();
    auto* body = new QWidget;
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(PanelLeftScroll);
    bodyLayout->addWidget(ChartSplitter->parentWidget(), 1);
    // On a screen too small for the charts and the controls below them the window scrolls, so that no control
    // is cut off; otherwise the body fills the window.
    auto* bodyScroll = new QScrollArea(this);
    bodyScroll->setFocusPolicy(Qt::NoFocus);
    bodyScroll->setFrameShape(QFrame::NoFrame);
    bodyScroll->setWidgetResizable(true);
    bodyScroll->setWidget(body);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bodyScroll);

    // Larger fonts on screens of 120 pixels per inch and more need a larger window.
    const bool largeFonts = GetScreenPixelsPerInch() >= 120;
    resize(largeFonts ? QSize(875, 568).expandedTo(QSize(860, 602)) : QSize(860, 602));

    setSlider(0, false);
    fillSpanItems(false);

    TValueAxis left = Chart.LeftAxis();
    left.Automatic = false;
    left.Minimum = -40;
    left.Maximum = 250;
    Chart.SetLeftAxis(left);
    TValueAxis right = Chart.RightAxis();
    right.Automatic = false;
    right.Maximum = 100;
    Chart.SetRightAxis(right);
    Chart.SetBottomAxis({0, 1, QStringLiteral("hh:mm")});
    Chart2.SetBottomAxis(Chart.BottomAxis());
    Chart2.SetLeftAxis({false, LaneAxisMinimum, LaneAxisMaximum, QString()});
    Chart.SetTitleLines({});
    Chart.SetLegendVisible(false);
    Chart2.SetLegendVisible(false);
    Chart.SetMargins({0, 2, 0, 0});
    Chart2.SetMargins({0, 2, 0, 0});
    Chart.SetMouseAction(TMouseAction::Zoom);

    for (int channel = 0; channel < ChannelCount; ++channel)
        PaintBackground(*Channels[channel].ColourMark, ToQColor(ColourOf(Settings, TChannel(channel))));
    UpdateCaptions();
    UpdateLocalActions();
}

TChildform::~TChildform()
{
    Analysis.reset();
}

void TChildform::createPanelLeft()
{
    // A short window scrolls the panel rather than squeezing its boxes onto each other.
    PanelLeftScroll = new QScrollArea(this);
    // The boxes take the keyboard, not their frame; a box reached with Tab is scrolled into view.
    PanelLeftScroll->setFocusPolicy(Qt::NoFocus);
    PanelLeftScroll->setObjectName(QStringLiteral("PanelLeftScroll"));
    PanelLeftScroll->setFrameShape(QFrame::NoFrame);
    PanelLeftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelLeftScroll->setWidgetResizable(true);
    PaintBackground(*PanelLeftScroll, PanelColour);
    PanelLeft = new QFrame(PanelLeftScroll);
    PanelLeft->setObjectName(QStringLiteral("PanelLeft"));
    PaintBackground(*PanelLeft, PanelColour);
    PanelLeftScroll->setWidget(PanelLeft);
    connect(PanelLeftScroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitPanelLeft(); });
    auto* layout = new QVBoxLayout(PanelLeft);

    LabelHeadline = new QLabel(PanelLeft);
    LabelHeadline->setObjectName(QStringLiteral("LabelHeadline"));
    QFont headlineFont = LabelHeadline->font();
    headlineFont.setBold(true);
    headlineFont.setUnderline(true);
    headlineFont.setPixelSize(12);
    LabelHeadline->setFont(headlineFont);
    layout->addWidget(LabelHeadline);

    const auto makeGroup = [&](const QString& name, std::span<const TChannel> rows) {
        auto* group = new QGroupBox(PanelLeft);
        group->setObjectName(name);
        auto* grid = new QGridLayout(group);
        for (int row = 0; row < int(rows.size()); ++row) {
            const TChannel channel = rows[row];
            TChannelRow& channelRow = Channels[channel];
            channelRow.Box = new QCheckBox(group);
            channelRow.Box->setObjectName(QStringLiteral("CB_") + ChannelName(channel));
            channelRow.Box->setProperty("tag", int(channel));
            channelRow.ColourMark = new QFrame(group);
            channelRow.ColourMark->setObjectName(QStringLiteral("Color_") + ChannelName(channel));
            channelRow.ColourMark->setFixedSize(16, 16);
            channelRow.ColourMark->setFrameStyle(QFrame::Box | QFrame::Plain);
            grid->addWidget(channelRow.Box, row, 0);
            grid->addWidget(channelRow.ColourMark, row, 1);
            QCheckBox* box = channelRow.Box;
            connect(box, &QCheckBox::toggled, this,
                    [this, box, channel] { guarded([&] { GraphCheckboxClicked(box, channel); }); });
        }
        layout->addWidget(group);
        return group;
    };
    GroupBoxInputs = makeGroup(QStringLiteral("GroupBoxInputs"), ChannelsOf(TChannelGroup::Input));
    GroupBoxOthers = makeGroup(QStringLiteral("GroupBoxOthers"), ChannelsOf(TChannelGroup::OtherMeasuredValue));
    GroupBoxOutputs = makeGroup(QStringLiteral("GroupBoxOutputs"), ChannelsOf(TChannelGroup::Output));
    // The daily totals exist only in the month span.
    Channels[Volume].Box->setEnabled(false);
    Channels[Energy].Box->setEnabled(false);

    ActionOpenSettings = new QAction(this);
    connect(ActionOpenSettings, &QAction::triggered, this, [this] { guarded([&] { ActionOpenSettingsExecute(); }); });
    ActionOpenExcel = new QAction(this);
    connect(ActionOpenExcel, &QAction::triggered, this, [this] { guarded([&] { ActionOpenExcelExecute(); }); });
    ButtonSettings = new QPushButton(PanelLeft);
    ButtonSettings->setObjectName(QStringLiteral("ButtonSettings"));
    connect(ButtonSettings, &QPushButton::clicked, ActionOpenSettings, &QAction::trigger);
    ButtonOpenExcel = new QPushButton(PanelLeft);
    ButtonOpenExcel->setObjectName(QStringLiteral("ButtonOpenExcel"));
    connect(ButtonOpenExcel, &QPushButton::clicked, ActionOpenExcel, &QAction::trigger);
    connect(ActionOpenExcel, &QAction::changed, ButtonOpenExcel,
            [this] { ButtonOpenExcel->setEnabled(ActionOpenExcel->isEnabled()); });
    layout->addWidget(ButtonSettings);
    layout->addWidget(ButtonOpenExcel);
    layout->addStretch(1);
}

void TChildform::createPanelGraph()
{
    auto* panelGraph = new QWidget(this);
    panelGraph->setObjectName(QStringLiteral("PanelGraph"));
    auto* layout = new QVBoxLayout(panelGraph);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ChartSplitter = new QSplitter(Qt::Vertical, panelGraph);
    ChartSplitter->setObjectName(QStringLiteral("ChartSplitter"));
    ChartSplitter->setHandleWidth(3);
    ChartSplitter->setChildrenCollapsible(false);
    ChartView = new TChartView(Chart, DecimalSeparator, ChartSplitter);
    ChartView->setObjectName(QStringLiteral("Chart"));
    Chart2View = new TChartView(Chart2, DecimalSeparator, ChartSplitter);
    Chart2View->setObjectName(QStringLiteral("Chart2"));
    // Below this the values chart is unreadable; on a smaller window the window scrolls instead.
    ChartView->setMinimumHeight(120);
    Chart2View->setMinimumHeight(95);
    Chart2View->SetAxisLabelFunction(GetAxisLabel);
    ChartView->AlignWith(*Chart2View);
    ChartSplitter->addWidget(ChartView);
    ChartSplitter->addWidget(Chart2View);
    ChartSplitter->setSizes({602 - 119 - 63, 119});
    ChartSplitter->setStretchFactor(0, 1);
    layout->addWidget(ChartSplitter, 1);

    PanelZoomX = new QFrame(panelGraph);
    PanelZoomX->setObjectName(QStringLiteral("PanelZoomX"));
    PanelZoomX->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    PaintBackground(*PanelZoomX, PanelColour);
    auto* zoomLayout = new QGridLayout(PanelZoomX);
    LabelDisplayedTimeSpan = new QLabel(PanelZoomX);
    SpanTime = new QComboBox(PanelZoomX);
    SpanTime->setObjectName(QStringLiteral("SpanTime"));
    SpanTime->setEditable(true);
    LabelSelectTimeSpan = new QLabel(PanelZoomX);
    SliderTime = new QSlider(Qt::Horizontal, PanelZoomX);
    SliderTime->setObjectName(QStringLiteral("SliderTime"));
    SliderTime->setTickInterval(1);
    SliderTime->setTickPosition(QSlider::TicksBelow);
    SliderRow = new QWidget(PanelZoomX);
    auto* sliderRow = new QHBoxLayout(SliderRow);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->addWidget(SliderTime, 1);
    createNavigationButtons(*sliderRow);
    zoomLayout->addWidget(LabelDisplayedTimeSpan, 0, 0);
    zoomLayout->addWidget(SpanTime, 0, 1);
    zoomLayout->addWidget(LabelSelectTimeSpan, 1, 0);
    zoomLayout->addWidget(SliderRow, 1, 1);
    zoomLayout->setColumnStretch(1, 1);
    layout->addWidget(PanelZoomX);

    SpanTime->setInsertPolicy(QComboBox::NoInsert);
    connect(SpanTime, &QComboBox::activated, this, [this](int index) {
        SpanTextTyped = false;
        guarded([&] { SpanTimeChange(index); });
    });
    connect(SpanTime->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SpanTextTyped = true;
        guarded([&] { SpanTimeChange(-1); });
    });
    connect(SliderTime, &QSlider::valueChanged, this,
            [this](int position) { guarded([&] { SliderTimeChange(position); }); });
    connect(ChartView, &TChartView::zoomRequested, this,
            [this](TDateTime minimum, TDateTime maximum) { guarded([&] { ChartZoom(minimum, maximum); }); });
    connect(ChartView, &TChartView::undoZoomRequested, this, [this] { guarded([&] { ChartUndoZoom(); }); });
    connect(ChartView, &TChartView::panRequested, this,
            [this](TDateTime minimum, TDateTime maximum) { guarded([&] { ChartScroll(minimum, maximum); }); });
    for (TChartView* view : {ChartView, Chart2View}) {
        connect(view, &TChartView::wheelTurned, this, [this](int notches) {
            guarded([&] {
                for (int step = 0; step < std::abs(notches); ++step)
                    StepLeftOrRight(notches > 0);
            });
        });
        connect(view, &TChartView::pointerMoved, this, [this](TDateTime at) { showReadout(at); });
        connect(view, &TChartView::pointerLeft, this, [this] { showReadout(std::nullopt); });
        view->installEventFilter(this);
    }
}

bool TChildform::HasAnalysis() const
{
    return Analysis && Analysis->HasData();
}

bool TChildform::HasVisibleSeries() const
{
    return Chart.Series().size() + Chart2.Series().size() > 0;
}

void TChildform::OnActivate()
{
    UpdateLocalActions();
}

void TChildform::closeEvent(QCloseEvent* event)
{
    ResetWindow();
    event->accept();
}

void TChildform::ApplySettings(const ChildSettings& settings)
{
    Settings = settings;
    for (auto [get, set] :
         {std::pair{&TChart::LeftAxis, &TChart::SetLeftAxis}, std::pair{&TChart::RightAxis, &TChart::SetRightAxis}}) {
        TValueAxis axis = (Chart.*get)();
        axis.Automatic = false;
        setFixedRange(axis);
        (Chart.*set)(axis);
    }
    for (int channel = 0; channel < ChannelCount; ++channel) {
        PaintBackground(*Channels[channel].ColourMark, ToQColor(ColourOf(Settings, TChannel(channel))));
        SetChannelCaption(Channels[channel].Box, LabelOf(Settings, TChannel(channel)),
                          ChannelTable[channel].DefaultName);
    }
    fitPanelLeft();
    if (Analysis) {
        Analysis->ApplySettings(Settings, Language);
        UpdateAxes();
    }
}

void TChildform::setFixedRange(TValueAxis& axis) const
{
    // An empty or reversed range from the settings would leave no room to draw: keep at least one unit.
    axis.Minimum = std::min(Settings.AxisMin, Settings.AxisMax);
    axis.Maximum = std::max<double>(std::max(Settings.AxisMin, Settings.AxisMax), axis.Minimum + 1);
}

void TChildform::SetChannelCaption(QCheckBox* box, const QString& label, TTextEntry defaultText)
{
    if (!box)
        RaiseInternalError(QStringLiteral("Illegal State(20)"));
    box->setText(LabelForDisplay(label, defaultText, Language));
    // A caption too long for the panel stays readable here.
    box->setToolTip(box->text());
}

void TChildform::fitPanelLeft()
{
    constexpr int designedWidth = 208;
    const int wanted = std::clamp(PanelLeft->sizeHint().width(), designedWidth, 2 * designedWidth);
    const QScrollBar* bar = PanelLeftScroll->verticalScrollBar();
    PanelLeftScroll->setFixedWidth(wanted + (bar->maximum() > 0 ? bar->sizeHint().width() : 0));
}

void TChildform::UpdateCaptions()
{
    LabelHeadline->setText(Language.Text(TxtSelectableValues) + u':');
    GroupBoxInputs->setTitle(Language.Text(TxtInputs) + u' ');
    GroupBoxOthers->setTitle(Language.Text(TxtOtherValues) + u' ');
    GroupBoxOutputs->setTitle(Language.Text(TxtOutputs) + u' ');
    ActionOpenExcel->setText(Language.Text(TxtOpenInExcel));
    ActionOpenSettings->setText(Language.Text(TxtSettings));
    ButtonOpenExcel->setText(ActionOpenExcel->text());
    ButtonSettings->setText(ActionOpenSettings->text());
    LabelDisplayedTimeSpan->setText(Language.Text(TxtDisplayedTimeWindow) + u':');
    LabelSelectTimeSpan->setText(Language.Text(TxtScrollBar) + u':');
    ButtonJumpLeft->setToolTip(Language.Text(TxtHintJumpBack));
    ButtonScrollLeft->setToolTip(Language.Text(TxtHintScrollBack));
    ButtonScrollRight->setToolTip(Language.Text(TxtHintScrollForward));
    ButtonJumpRight->setToolTip(Language.Text(TxtHintJumpForward));
    ChartView->setToolTip(Language.Text(TxtHintChart));
    for (int channel = 0; channel < ChannelCount; ++channel)
        SetChannelCaption(Channels[channel].Box, LabelOf(Settings, TChannel(channel)),
                          ChannelTable[channel].DefaultName);
    fitPanelLeft();
    UpdateWindowCaption();
    UpdateSpanItems();
}

void TChildform::SetAnalysisCaption(const QString& first, const QString& last, int filesFound)
{
    CaptionFrom = first;
    CaptionTo = last;
    FilesFound = filesFound;
    UpdateWindowCaption();
}

void TChildform::UpdateWindowCaption()
{
    if (CaptionFrom.isEmpty())
        setWindowTitle(Language.Text(TxtNew));
    else if (CaptionTo.isEmpty())
        setWindowTitle(Language.Text(TxtAnalysisFrom) + CaptionFrom + u'.');
    else
        setWindowTitle(Language.Text(TxtAnalysisFromRange) + CaptionFrom + Language.Text(TxtTo) + CaptionTo +
                       Language.Text(TxtFilesFoundOpen) + QString::number(FilesFound) +
                       Language.Text(TxtFilesFoundClose));
}

void TChildform::UpdateSpanItems()
{
    const QSignalBlocker blocker(SpanTime);
    for (int item = std::min<int>(SpanTime->count(), SpanCount) - 1; item >= 0; --item) {
        SpanTime->setItemText(item, Language.Text(SpanTable[item].Text));
        // The editable field shows the selected item's old text until it is selected again.
        if (item == SpanTime->currentIndex())
            SpanTime->setCurrentIndex(item);
    }
}

void TChildform::fillSpanItems(bool withMonth)
{
    const QSignalBlocker blocker(SpanTime);
    SpanTime->clear();
    for (int item = 0; item < (withMonth ? SpanCount : SpanMonth); ++item)
        SpanTime->addItem(QString());
    SpanTime->setCurrentIndex(SpanDay);
    SpanTextTyped = false;
    UpdateSpanItems();
}

void TChildform::setSlider(int maximum, bool enabled)
{
    setSliderDetached(maximum, 0);
    SliderTime->setEnabled(enabled);
}

void TChildform::UpdateLocalActions()
{
    ActionOpenExcel->setEnabled(HasAnalysis() && !MonthMode && DayIndex < unsigned(Analysis->GetDayCount()));
    ActionOpenSettings->setEnabled(true);
}

void TChildform::GraphCheckboxClicked(QCheckBox* box, TChannel channel)
{
    if (!box)
        RaiseInternalError(QStringLiteral("Internal Error. Assertion Failed GraphCheckboxClicked - CheckBox == NULL"));
    if (!box->isChecked()) {
        HideGraph(channel);
        return;
    }
    try {
        if (ShowGraph(channel) != dsValues)
            throw TError(TxtMsgNoData);
    } catch (const TError& error) {
        {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
        HideGraph(channel);
        throw;
    }
}

TDataState TChildform::ShowGraph(TChannel channel)
{
    if (channel >= ChannelCount)
        RaiseInternalError(QStringLiteral("Internal Error - ENUM OVERFLOW"));
    if (!HasAnalysis())
        throw TError(TxtMsgOpenLogFirst);
    TDataState status = dsNone;
    Analysis->ShowChannel(Chart, channel, status, Chart.BottomAxis().Minimum, Chart.BottomAxis().Maximum);
    Analysis->ApplySettings(Settings, Language);
    UpdateAxes();
    emit channelsChanged();
    return status;
}

void TChildform::HideGraph(TChannel channel)
{
    if (channel >= ChannelCount)
        RaiseInternalError(QStringLiteral("Internal Error - ENUM OVERFLOW"));
    if (!HasVisibleSeries() || !Analysis)
        return;
    Analysis->HideChannel(Chart, channel);
    UpdateAxes();
    emit channelsChanged();
}

void TChildform::ActionOpenSettingsExecute()
{
    SettingsDialog.SetValues(Settings);
    if (SettingsDialog.exec() != QDialog::Accepted)
        return;
    ApplySettings(SettingsDialog.GetValues());
    if (IniSettings && IniSettings->IsIniAccessible() &&
        Platform.Boxes.AskYesNo(this, Language.Text(TxtQuestion) + u':', Language.Text(TxtMsgSaveForFuture),
                                TQuestionIcon::Question))
        IniSettings->SetChildSettings(Settings);
}

QString GetAxisLabel(double value)
{
    for (int lane = 0; lane < OutputCount; ++lane) {
        if (value == LaneLabelValue(lane))
            return LaneLabels[lane].toString();
    }
    return {};
}
