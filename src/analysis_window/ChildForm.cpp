/*
 * Builds the analysis window: a scrolling left panel with a check box and colour mark per channel,
 * grouped as inputs, other values and outputs, beside a graph panel with the two charts in a
 * splitter above the span box, the compare-year box and the slider. Control handlers pass the
 * user's intent straight to the view model. connectModel routes the model's signals back to
 * showSpan, showSlider, showChannels and UpdateLocalActions, which set the controls under signal
 * blockers so that showing a state does not feed back into the model. Pointer moves over either
 * chart drive one shared cursor line, the readout signal and a tooltip.
 */
#include "ChildForm.h"

#include "ChannelSettings.h"
#include "ChartView.h"
#include "Colours.h"
#include "CommonDialogs.h"
#include "DateTexts.h"
#include "DialogSettings.h"
#include "Error.h"
#include "IniSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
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
#include <QToolTip>
#include <QVBoxLayout>

#include <span>

// ViewModel is declared before Charts, so it is built first and Charts can take it by reference.
// The chart views start without a parent and are reparented when createPanelGraph adds them to the
// splitter.
TChildform::TChildform(TDialogSettings& settingsDialog, TPlatform& platform, const TLanguage& language, QWidget* parent)
    : QWidget(parent), ViewModel(language), SettingsDialog(settingsDialog), Platform(platform), Language(language),
      Charts(ViewModel, nullptr)
{
    setObjectName(QStringLiteral("Childform"));
    // Both panels must exist before the body layout below reaches PanelLeftScroll and
    // ChartSplitter, and before connectModel and the show calls reach the controls.
    createPanelLeft();
    createPanelGraph();
    auto* body = new QWidget;
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(PanelLeftScroll);
    // The splitter's parent is the graph panel made in createPanelGraph. Stretch 1 gives it all
    // spare width, since fitPanelLeft fixes the left panel's width.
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

    // The window starts at its designed size; the layouts share that size out among the panels
    // built above.
    resize(DesignedSize());

    // Connected only now that every control the handlers touch exists; the calls below then show
    // the model's current state once.
    connectModel();
    // Each colour mark is painted from the settings the model holds now; ApplySettings repaints
    // them when settings change.
    for (int channel = 0; channel < ChannelCount; ++channel)
        PaintBackground(*Channels[channel].ColourMark, ToQColor(ColourOf(GetSettings(), TChannel(channel))));
    showChannels();
    showSlider();
    UpdateCaptions();
    UpdateLocalActions();
}

TChildform::~TChildform()
{
    // The controls signal while they go (the span box finishes a typed text when it loses the keyboard, a chart ends
    // its drag) and their handlers reach the model and the members: they go first, while those are still there.
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

// Called without an instance, so it is usable before any window exists.
QSize TChildform::DesignedSize()
{
    const QSize designed(860, 602);
    // expandedTo takes the larger value of each dimension: at 120 pixels per inch or more, 860×602
    // and 875×568 give 875×602, so only the width grows.
    return GetScreenPixelsPerInch() >= 120 ? designed.expandedTo(QSize(875, 568)) : designed;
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
    // When the panel starts or stops scrolling, the vertical bar's range changes, and fitPanelLeft
    // widens or narrows the panel by the bar's width.
    connect(PanelLeftScroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitPanelLeft(); });
    auto* layout = new QVBoxLayout(PanelLeft);
    // Close enough that the fifteen boxes and both buttons fit the window at the main window's designed size.
    layout->setSpacing(4);

    LabelHeadline = new QLabel(PanelLeft);
    LabelHeadline->setObjectName(QStringLiteral("LabelHeadline"));
    QFont headlineFont = LabelHeadline->font();
    headlineFont.setBold(true);
    headlineFont.setUnderline(true);
    headlineFont.setPixelSize(12);
    LabelHeadline->setFont(headlineFont);
    layout->addWidget(LabelHeadline);

    // Builds one group box with one grid row per channel, box in column 0 and colour mark in
    // column 1, and stores the two widgets in Channels under that channel.
    const auto makeGroup = [&](const QString& name, std::span<const TChannel> rows) {
        auto* group = new QGroupBox(PanelLeft);
        group->setObjectName(name);
        auto* grid = new QGridLayout(group);
        grid->setVerticalSpacing(1);
        const QMargins margins = grid->contentsMargins();
        // Top and bottom margins are halved, keeping the left and right ones, to save height for
        // the fifteen boxes.
        grid->setContentsMargins(margins.left(), margins.top() / 2, margins.right(), margins.bottom() / 2);
        for (int row = 0; row < int(rows.size()); ++row) {
            const TChannel channel = rows[row];
            TChannelRow& channelRow = Channels[channel];
            channelRow.Box = new QCheckBox(group);
            channelRow.Box->setObjectName(QStringLiteral("CB_") + ChannelName(channel));
            // The channel number is also kept as a property on the box.
            channelRow.Box->setProperty("tag", int(channel));
            channelRow.ColourMark = new QFrame(group);
            channelRow.ColourMark->setObjectName(QStringLiteral("Color_") + ChannelName(channel));
            channelRow.ColourMark->setFixedSize(16, 16);
            channelRow.ColourMark->setFrameStyle(QFrame::Box | QFrame::Plain);
            grid->addWidget(channelRow.Box, row, 0);
            grid->addWidget(channelRow.ColourMark, row, 1);
            // toggled also fires on setChecked from code, which is why showChannels blocks the
            // box's signals while it shows the model's state.
            connect(channelRow.Box, &QCheckBox::toggled, this,
                    [this, channel](bool ticked) { GraphCheckboxClicked(channel, ticked); });
        }
        layout->addWidget(group);
        return group;
    };
    GroupBoxInputs = makeGroup(QStringLiteral("GroupBoxInputs"), ChannelsOf(TChannelGroup::Input));
    GroupBoxOthers = makeGroup(QStringLiteral("GroupBoxOthers"), ChannelsOf(TChannelGroup::OtherMeasuredValue));
    GroupBoxOutputs = makeGroup(QStringLiteral("GroupBoxOutputs"), ChannelsOf(TChannelGroup::Output));

    ActionOpenSettings = new QAction(this);
    // Each command runs through guarded, so an error it raises is shown over the window instead of
    // leaving the handler.
    connect(ActionOpenSettings, &QAction::triggered, this, [this] { guarded([&] { ActionOpenSettingsExecute(); }); });
    ActionOpenExcel = new QAction(this);
    connect(ActionOpenExcel, &QAction::triggered, this, [this] { guarded([&] { ActionOpenExcelExecute(); }); });
    ButtonSettings = new QPushButton(PanelLeft);
    ButtonSettings->setObjectName(QStringLiteral("ButtonSettings"));
    // The button only triggers the action; the action's enabled state is the one
    // UpdateLocalActions sets.
    connect(ButtonSettings, &QPushButton::clicked, ActionOpenSettings, &QAction::trigger);
    ButtonOpenExcel = new QPushButton(PanelLeft);
    ButtonOpenExcel->setObjectName(QStringLiteral("ButtonOpenExcel"));
    connect(ButtonOpenExcel, &QPushButton::clicked, ActionOpenExcel, &QAction::trigger);
    // The button follows the action's enabled state whenever the action reports a change.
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
    // Below this the values chart is unreadable; on a smaller window the window scrolls instead.
    Charts.Values->setMinimumHeight(120);
    // The outputs chart may shrink further than the values chart; setChildrenCollapsible(false)
    // keeps the splitter from pushing either chart below its minimum.
    Charts.Outputs->setMinimumHeight(95);
    ChartSplitter->addWidget(Charts.Values);
    ChartSplitter->addWidget(Charts.Outputs);
    // The first sizes are 420 and 119 pixels; stretch factor 1 on the values chart gives it every
    // extra pixel of height when the window grows.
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
    // Made next to the span box, so that the keyboard reaches it from there.
    CheckCompareYear = new QCheckBox(PanelZoomX);
    CheckCompareYear->setObjectName(QStringLiteral("CheckCompareYear"));
    // In a small window it gives up room for the span box and the buttons; its tooltip keeps the whole text.
    CheckCompareYear->setMinimumWidth(1);
    LabelSelectTimeSpan = new QLabel(PanelZoomX);
    SliderTime = new QSlider(Qt::Horizontal, PanelZoomX);
    SliderTime->setObjectName(QStringLiteral("SliderTime"));
    // One tick per slider position.
    SliderTime->setTickInterval(1);
    SliderTime->setTickPosition(QSlider::TicksBelow);
    SliderRow = new QWidget(PanelZoomX);
    auto* sliderRow = new QHBoxLayout(SliderRow);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->addWidget(SliderTime, 1);
    createNavigationButtons(*sliderRow);
    auto* spanRow = new QHBoxLayout;
    spanRow->addWidget(SpanTime, 1);
    spanRow->addWidget(CheckCompareYear);
    zoomLayout->addWidget(LabelDisplayedTimeSpan, 0, 0);
    zoomLayout->addLayout(spanRow, 0, 1);
    zoomLayout->addWidget(LabelSelectTimeSpan, 1, 0);
    zoomLayout->addWidget(SliderRow, 1, 1);
    zoomLayout->setColumnStretch(1, 1);
    layout->addWidget(PanelZoomX);

    // A typed text never becomes a new item; the items are only those UpdateSpanItems sets from
    // the model.
    SpanTime->setInsertPolicy(QComboBox::NoInsert);
    // activated fires only for a choice made by the user, so setting the index from code in
    // UpdateSpanItems does not call back into the model.
    connect(SpanTime, &QComboBox::activated, this, &TChildform::SpanTimeChange);
    // A typed text counts once it is confirmed with Enter or the box loses the keyboard; a text that names an item
    // chooses it on Enter, before this.
    connect(SpanTime->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ViewModel.SetSpanNamed(SpanTime->currentText()); });
    // The box sets the model directly; UpdateLocalActions blocks its signals when it shows the
    // model's value.
    connect(CheckCompareYear, &QCheckBox::toggled, &ViewModel, &TAnalysisViewModel::SetCompareYearBefore);
    connect(SliderTime, &QSlider::valueChanged, this, &TChildform::SliderTimeChange);
    // Zoom, undo and pan requests are connected from the values chart only.
    connect(Charts.Values, &TChartView::zoomRequested, this, &TChildform::ChartZoom);
    connect(Charts.Values, &TChartView::undoZoomRequested, this, &TChildform::ChartUndoZoom);
    connect(Charts.Values, &TChartView::panRequested, this, &TChildform::ChartScroll);
    for (TChartView* view : {Charts.Values, Charts.Outputs}) {
        // Each notch is one step of the model, its sign the direction: a turn of −3 makes three
        // calls of Step(false).
        connect(view, &TChartView::wheelTurned, this, [this](int notches) {
            for (int step = 0; step < std::abs(notches); ++step)
                ViewModel.Step(notches > 0);
        });
        // Both charts share one readout: moving over either sets the cursor line on both through
        // showReadout, and leaving either clears it.
        connect(view, &TChartView::pointerMoved, this, [this](TDateTime at) { showReadout(at); });
        connect(view, &TChartView::pointerLeft, this, [this] { showReadout(std::nullopt); });
        // The window's eventFilter sees the events of each chart view.
        view->installEventFilter(this);
    }
}

void TChildform::connectModel()
{
    connect(&ViewModel, &TAnalysisViewModel::captionChanged, this,
            [this] { setWindowTitle(ViewModel.WindowCaption()); });
    // A move of the view can change the span, the slider and which commands are possible, so all
    // three follow.
    connect(&ViewModel, &TAnalysisViewModel::viewportChanged, this, [this] {
        showSpan();
        showSlider();
        UpdateLocalActions();
    });
    connect(&ViewModel, &TAnalysisViewModel::channelsChanged, this, &TChildform::showChannels);
    // The window's own commands are refreshed before the main window is told, so its command
    // states read the new ones.
    connect(&ViewModel, &TAnalysisViewModel::commandsChanged, this, [this] {
        UpdateLocalActions();
        emit commandsChanged();
    });
    // The status bar and the live command follow.
    connect(&ViewModel.Live(), &TLiveSession::liveChanged, this, &TChildform::commandsChanged);
    connect(&ViewModel.Live(), &TLiveSession::liveNotice, this, &TChildform::liveNotice);
    // The box comes from the event loop, not from within the look that ended following.
    connect(&ViewModel.Live(), &TLiveSession::liveEnded, this, [this](const TError& reason) {
        // Queued so the message box's event loop does not run inside the live session's signal.
        QMetaObject::invokeMethod(
            this, [this, reason] { ShowError(Platform.Boxes, this, Language, reason); }, Qt::QueuedConnection);
    });
}

// The live status comes first, four spaces before the model's text; without it the model's text
// stands alone.
QString TChildform::StatusText() const
{
    const QDate today = QDate::currentDate();
    const QString live = ViewModel.LiveStatus(EncodeDate(today.year(), today.month(), today.day()));
    return live.isEmpty() ? ViewModel.StatusText() : live + QStringLiteral("    ") + ViewModel.StatusText();
}

bool TChildform::CanGoLive() const
{
    // Today's date is encoded from its year, month and day and handed to the model, which decides.
    const QDate today = QDate::currentDate();
    return ViewModel.CanGoLive(EncodeDate(today.year(), today.month(), today.day()));
}

void TChildform::showChannels()
{
    // Each box shows whether its channel is ticked and whether it can be ticked; the blocker keeps
    // setChecked from reaching GraphCheckboxClicked.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        QCheckBox* box = Channels[channel].Box;
        const QSignalBlocker blocker(box);
        box->setChecked(ViewModel.Channels().IsTicked(TChannel(channel)));
        box->setEnabled(ViewModel.Channels().IsEnabled(TChannel(channel)));
    }
}

void TChildform::showSlider()
{
    const TSlider slider = ViewModel.Slider();
    const QSignalBlocker blocker(SliderTime);
    // The maximum is set before the value, since QSlider clamps a value to its current range; the
    // blocker keeps valueChanged from reaching SliderTimeChange.
    SliderTime->setMaximum(slider.Maximum);
    SliderTime->setValue(slider.Position);
    SliderTime->setEnabled(slider.Enabled);
}

void TChildform::OnActivate()
{
    UpdateLocalActions();
}

void TChildform::closeEvent(QCloseEvent* event)
{
    // The model is reset before the close is accepted.
    ViewModel.ResetWindow();
    event->accept();
}

TRangeReport TChildform::LoadLogs(const QString& firstPath, const QString& lastPath,
                                  const TRangeProgressFunction& progress)
{
    return ViewModel.LoadLogs(firstPath, lastPath, progress);
}

void TChildform::ApplySettings(const ChildSettings& settings)
{
    // The model takes the settings first, so the channel captions and colours below read what it
    // now holds.
    ViewModel.ApplySettings(settings);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        PaintBackground(*Channels[channel].ColourMark, ToQColor(ColourOf(settings, TChannel(channel))));
        SetChannelCaption(Channels[channel].Box, LabelOf(settings, TChannel(channel)),
                          ChannelTable[channel].DefaultName);
    }
    // New captions change the widths the panel needs.
    fitPanelLeft();
}

void TChildform::ShowChannels(const QList<TChannel>& channels)
{
    // Each failure is shown in its own box, one after the other.
    for (const TError& failure : ViewModel.Tick(channels))
        ShowError(Platform.Boxes, this, Language, failure);
}

void TChildform::GraphCheckboxClicked(TChannel channel, bool ticked)
{
    // A failure to tick or untick is shown over the window.
    if (const std::optional<TError> failure = ViewModel.SetTicked(channel, ticked))
        ShowError(Platform.Boxes, this, Language, *failure);
}

void TChildform::SpanTimeChange(int item)
{
    ViewModel.SetSpan(item);
}

void TChildform::SliderTimeChange(int position)
{
    ViewModel.ShowPosition(position);
}

void TChildform::ChartZoom(TDateTime minimum, TDateTime maximum)
{
    ViewModel.Zoom(minimum, maximum);
}

void TChildform::ChartUndoZoom()
{
    ViewModel.UndoZoom();
}

void TChildform::ChartScroll(TDateTime minimum, TDateTime maximum)
{
    ViewModel.Pan(minimum, maximum);
}

// The label goes through LabelForDisplay with the channel's default text and the window's
// language.
void TChildform::SetChannelCaption(QCheckBox* box, const QString& label, TTextEntry defaultText)
{
    Q_ASSERT(box);
    box->setText(LabelForDisplay(label, defaultText, Language));
    // A caption too long for the panel stays readable here.
    box->setToolTip(box->text());
}

void TChildform::fitPanelLeft()
{
    constexpr int designedWidth = 208;
    // The panel's wanted width stays between 208 and 416 pixels: a hint of 150 gives 208, one of
    // 500 gives 416.
    const int wanted = std::clamp(PanelLeft->sizeHint().width(), designedWidth, 2 * designedWidth);
    const QScrollBar* bar = PanelLeftScroll->verticalScrollBar();
    // While the panel scrolls, that is while the bar's maximum is above zero, the bar's width is
    // added so it does not cover the boxes.
    PanelLeftScroll->setFixedWidth(wanted + (bar->maximum() > 0 ? bar->sizeHint().width() : 0));
}

// Every caption is reset in the current language; the channel captions come from the settings the
// model holds, then the panel width, title, span items and chart titles follow.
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
    CheckCompareYear->setText(Language.Text(TxtCompareYearBefore));
    CheckCompareYear->setToolTip(CheckCompareYear->text());
    ButtonJumpLeft->setToolTip(Language.Text(TxtHintJumpBack));
    ButtonScrollLeft->setToolTip(Language.Text(TxtHintScrollBack));
    ButtonScrollRight->setToolTip(Language.Text(TxtHintScrollForward));
    ButtonJumpRight->setToolTip(Language.Text(TxtHintJumpForward));
    Charts.Values->setToolTip(Language.Text(TxtHintChart));
    for (int channel = 0; channel < ChannelCount; ++channel)
        SetChannelCaption(Channels[channel].Box, LabelOf(GetSettings(), TChannel(channel)),
                          ChannelTable[channel].DefaultName);
    fitPanelLeft();
    setWindowTitle(ViewModel.WindowCaption());
    UpdateSpanItems();
    ViewModel.RetitleCharts();
}

void TChildform::UpdateSpanItems()
{
    // The blocker keeps the box's signals quiet while its items are rebuilt; the span is not
    // handed back to the model.
    const QSignalBlocker blocker(SpanTime);
    const int count = ViewModel.SpanItemCount();
    // Trims or pads the items to the model's count: five items for a count of seven gain two empty
    // items, which the loop below names.
    while (SpanTime->count() > count)
        SpanTime->removeItem(SpanTime->count() - 1);
    while (SpanTime->count() < count)
        SpanTime->addItem(QString());
    for (int item = 0; item < count; ++item)
        SpanTime->setItemText(item, Language.Text(SpanTable[item].Text));
    // The box names the span shown, in the current language, also over a text the user was typing.
    SpanTime->setCurrentIndex(ViewModel.View().Span);
    SpanTime->setEditText(SpanTime->itemText(ViewModel.View().Span));
}

// Rebuilds the items only when their count, the chosen index or the shown text differs from the
// model's span.
void TChildform::showSpan()
{
    // Most moves keep the span: the box is left alone then, also while it names the span shown.
    const int span = ViewModel.View().Span;
    if (SpanTime->count() != ViewModel.SpanItemCount() || SpanTime->currentIndex() != span ||
        SpanTime->currentText() != SpanTime->itemText(span))
        UpdateSpanItems();
}

void TChildform::UpdateLocalActions()
{
    ActionOpenExcel->setEnabled(ViewModel.CanOpenInSpreadsheet());
    // The settings command is always available, with or without data.
    ActionOpenSettings->setEnabled(true);
    // The blocker keeps setChecked from reaching SetCompareYearBefore in the model.
    const QSignalBlocker blocker(CheckCompareYear);
    CheckCompareYear->setChecked(ViewModel.View().CompareYearBefore);
    CheckCompareYear->setEnabled(ViewModel.CanCompareYearBefore());
}

void TChildform::ActionOpenSettingsExecute()
{
    // The dialog starts from this window's settings; when it is not accepted nothing changes.
    SettingsDialog.SetValues(GetSettings());
    if (SettingsDialog.exec() != QDialog::Accepted)
        return;
    ApplySettings(SettingsDialog.GetValues());
    // Offered only when an ini store was set and can be reached; a No keeps the new settings for
    // this window alone.
    if (IniSettings && IniSettings->IsIniAccessible() &&
        Platform.Boxes.AskYesNo(this, Language.Text(TxtQuestion) + u':', Language.Text(TxtMsgSaveForFuture),
                                TQuestionIcon::Question))
        IniSettings->SetChildSettings(GetSettings());
}

void TChildform::showReadout(std::optional<TDateTime> at)
{
    Charts.Values->SetCursorLine(at);
    Charts.Outputs->SetCursorLine(at);
    const std::optional<TShownAnalysis> shown = ViewModel.Shown();
    // Without a position or without a shown analysis the readout is empty.
    const QStringList lines = at && shown ? ReadoutLines(*shown, *at) : QStringList();
    const QString readout = lines.join(QStringLiteral("    "));
    // readoutChanged is emitted only when the text differs, not on every move of the mouse.
    if (readout != Readout) {
        Readout = readout;
        emit readoutChanged(Readout);
    }
    // While a zoom rectangle is drawn the tooltip would cover it.
    if (lines.isEmpty() || QGuiApplication::mouseButtons() != Qt::NoButton)
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), lines.join(u'\n'), Charts.Values);
}

void TChildform::GoToDate()
{
    // Only days the model has loaded are offered in the dialog; with none loaded it returns
    // without asking.
    QList<QDate> days;
    for (const TDateTime day : ViewModel.LoadedDays())
        days << ToQDate(day);
    if (days.isEmpty())
        return;
    // The dialog opens on the day that starts the view.
    QDate date = ToQDate(ViewModel.View().Start);
    QString title = Language.Text(TxtGoToDate);
    // The command's text is used as the title without its ellipsis.
    title.remove(u'…');
    if (Platform.Dialogs.ShowDateDialog(date, this, title, days, Language.Locale()))
        ViewModel.GoToDay(EncodeDate(date.year(), date.month(), date.day()));
}
