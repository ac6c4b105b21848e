#include "MainForm.h"

#include "Application.h"
#include "ChildForm.h"
#include "Colours.h"
#include "DialogAbout.h"
#include "DialogMultiDayAnalysis.h"
#include "DialogSettings.h"
#include "Error.h"
#include "Logo.h"
#include "Platform.h"
#include "Product.h"
#include "StatisticsPanel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

TMainform::TMainform(TPlatform& platform, TLanguage& language, QWidget* parent)
    : QMainWindow(parent), Platform(platform), Language(language)
{
    setObjectName(u"Mainform"_s);
    PaintBackground(*this, PanelColour);
    QFont arial(u"Arial"_s);
    arial.setPixelSize(11);
    setFont(arial);

    Language.SetRow(RowGerman);
    QtWords.Follow(RowGerman);
    setWindowTitle(ProductName);
    setAcceptDrops(true);
    // A small screen at a high scale factor is smaller than the designed window, which must fit on it all the same,
    // with room left for a window manager's frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(934, 648);
    const QSize designedMinimum(494, 371);
    const bool minimumFits =
        designedMinimum.width() <= available.width() && designedMinimum.height() <= available.height();
    setMinimumSize(minimumFits ? designedMinimum : designedMinimum.boundedTo(available * 0.75));
    resize(QSize(934, 648).boundedTo(available));
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(u"MdiArea"_s);
    MdiArea->setBackground(PanelColour);
    createActions();
    createMenus();

    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    clientLayout->addWidget(createPanelTop());
    clientLayout->addWidget(MdiArea, 1);
    setCentralWidget(client);
    // The readout under the mouse comes and goes on the left; what the active window shows stays on the right.
    StatusSource = new QLabel(this);
    StatusSource->setObjectName(u"StatusSource"_s);
    statusBar()->addPermanentWidget(StatusSource);
    UpdateCaptions();

    // A store that cannot save still hands the defaults to the windows; the user is told once, here. The language
    // is not known yet, so the message comes in both.
    IniSettings = TIniSettings::CreateForUser();
    if (!IniSettings->IsIniAccessible())
        ShowErrorMessage(Language, GetTextOfRow(RowEnglish, TxtMsgIniAccessFailed) + u"\n\n"_s +
                                       GetTextOfRow(RowGerman, TxtMsgIniAccessFailed));

    connect(qApp, &QApplication::focusChanged, this, &TMainform::UpdateActionStates);
    connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainform::UpdateActionStates);
    UpdateActionStates();

    // Created once, in this order, and kept for the whole run.
    DialogSettings = new TDialogSettings(Platform, Language, this);
    DialogMultiDayAnalysis = new TDialogMultiDayAnalysis(Platform, Language, this);
    DialogAbout = new TDialogAbout(Language, this);
}

TMainform::~TMainform()
{
    // The children go after this class: focus changes and window activations then must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(MdiArea, nullptr, this, nullptr);
}

void TMainform::createActions()
{
    ActionOpen = makeAction(u"ActionOpen"_s, QKeySequence(Qt::CTRL | Qt::Key_O), u":/icons/folder.png"_s);
    ActionMultiDayAnalysis = makeAction(u"ActionMultiDayAnalysis"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    ActionFollowLive = makeAction(u"ActionFollowLive"_s, {}, u":/icons/clock_play.png"_s);
    ActionFollowLive->setCheckable(true);
    ActionClose = makeAction(u"ActionClose"_s, QKeySequence(Qt::CTRL | Qt::Key_W));
    ActionSave = makeAction(u"ActionSave"_s, QKeySequence(Qt::CTRL | Qt::Key_S), u":/icons/disk.png"_s);
    ActionPrint = makeAction(u"ActionPrint"_s, QKeySequence(Qt::CTRL | Qt::Key_P), u":/icons/printer.png"_s);
    ActionPrintPreview = makeAction(u"ActionPrintPreview"_s);
    ActionCopy = makeAction(u"ActionCopy"_s, QKeySequence::Copy);
    ActionGoToDate = makeAction(u"ActionGoToDate"_s, QKeySequence(Qt::CTRL | Qt::Key_G));
    StatisticsPanel = new TStatisticsPanel(Language, this);
    addDockWidget(Qt::RightDockWidgetArea, StatisticsPanel);
    StatisticsPanel->hide();
    // Wide enough for its columns the first time, but the charts keep most of the window.
    connect(StatisticsPanel, &TStatisticsPanel::widthWanted, this, [this](int wanted) {
        resizeDocks({StatisticsPanel}, {std::min(wanted, width() * 9 / 20)}, Qt::Horizontal);
    });
    // Checked while the panel is shown, however it was closed.
    ActionStatistics = StatisticsPanel->toggleViewAction();
    ActionStatistics->setObjectName(u"ActionStatistics"_s);
    ActionStatistics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    ActionExit = makeAction(u"ActionExit"_s, QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActionDefaultSettings = makeAction(u"ActionDefaultSettings"_s);
    ActionWindowSettings = makeAction(u"ActionWindowSettings"_s);
    ActionHelp = makeAction(u"ActionHelp"_s, QKeySequence(Qt::Key_F1));
    ActionAbout = makeAction(u"ActionAbout"_s, {}, u":/icons/help.png"_s);
    ActionCascade = makeAction(u"ActionCascade"_s);
    ActionTileHorizontal = makeAction(u"ActionTileHorizontal"_s);
    ActionMinimizeAll = makeAction(u"ActionMinimizeAll"_s);

    // An error of a command is shown and the run goes on.
    const std::pair<QAction*, void (TMainform::*)()> commands[] = {
        {ActionOpen, &TMainform::ActionOpenExecute},
        {ActionMultiDayAnalysis, &TMainform::ActionMultiDayAnalysisExecute},
        {ActionFollowLive, &TMainform::ActionFollowLiveExecute},
        {ActionClose, &TMainform::ActionCloseExecute},
        {ActionSave, &TMainform::ActionSaveExecute},
        {ActionPrint, &TMainform::ActionPrintExecute},
        {ActionPrintPreview, &TMainform::ActionPrintPreviewExecute},
        {ActionCopy, &TMainform::ActionCopyExecute},
        {ActionGoToDate, &TMainform::ActionGoToDateExecute},
        {ActionExit, &TMainform::ActionExitExecute},
        {ActionDefaultSettings, &TMainform::ActionDefaultSettingsExecute},
        {ActionWindowSettings, &TMainform::ActionWindowSettingsExecute},
        {ActionHelp, &TMainform::ActionHelpExecute},
        {ActionAbout, &TMainform::ActionAboutExecute},
        {ActionTileHorizontal, &TMainform::ActionTileHorizontalExecute},
        {ActionMinimizeAll, &TMainform::ActionMinimizeAllExecute},
    };
    for (const auto& [action, command] : commands) {
        connect(action, &QAction::triggered, this,
                [this, command] { guarded([this, command] { (this->*command)(); }); });
    }
    connect(ActionCascade, &QAction::triggered, MdiArea, &QMdiArea::cascadeSubWindows);

    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (std::size_t i = 0; i < LanguageChoices.size(); ++i) {
        const TLanguageChoice& choice = LanguageChoices[i];
        QAction* action = makeAction(u"ActionLanguage"_s + choice.Name.toString(), {},
                                     u":/icons/flag_"_s + choice.Flag.toString() + u".png"_s);
        action->setText(choice.Caption.toString());
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, action] { guarded([this, action] { ActionLanguageSelection(action); }); });
        Languages[i] = {action, &choice};
    }
    Languages.front().Action->setChecked(true);
    CheckedLanguage = &Languages.front();
}

QAction* TMainform::makeAction(const QString& name, const QKeySequence& shortcut, const QString& image)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (!image.isEmpty()) {
        action->setIcon(QIcon(image));
        action->setIconVisibleInMenu(false);
    }
    return action;
}

void TMainform::createMenus()
{
    MenuFile = menuBar()->addMenu(QString());
    MenuFile->addActions({ActionOpen, ActionMultiDayAnalysis});
    MenuRecentFiles = MenuFile->addMenu(QString());
    MenuRecentFiles->setObjectName(u"MenuRecentFiles"_s);
    // Filled when opened, so that it shows what the store holds now.
    connect(MenuRecentFiles, &QMenu::aboutToShow, this, &TMainform::fillRecentFiles);
    MenuFile->addActions({ActionFollowLive, ActionClose});
    MenuFile->addSeparator();
    MenuFile->addActions({ActionSave, ActionPrint, ActionPrintPreview});
    MenuFile->addSeparator();
    MenuFile->addAction(ActionExit);

    MenuEdit = menuBar()->addMenu(QString());
    MenuEdit->addAction(ActionCopy);
    MenuEdit->addSeparator();
    MenuEdit->addActions({ActionGoToDate, ActionStatistics});

    MenuSettings = menuBar()->addMenu(QString());
    MenuSettings->addActions({ActionDefaultSettings, ActionWindowSettings});

    MenuLanguage = menuBar()->addMenu(QString());
    for (const TLanguageCommand& language : Languages)
        MenuLanguage->addAction(language.Action);

    MenuWindow = menuBar()->addMenu(QString());
    MenuWindow->addActions({ActionCascade, ActionTileHorizontal, ActionMinimizeAll});
    // Filled when opened, so that it lists the windows open now.
    connect(MenuWindow, &QMenu::aboutToShow, this, &TMainform::fillWindowMenu);

    MenuHelp = menuBar()->addMenu(u"&?"_s);
    MenuHelp->addActions({ActionHelp, ActionAbout});

    MenuFile->setObjectName(u"MenuFile"_s);
    MenuEdit->setObjectName(u"MenuEdit"_s);
    MenuSettings->setObjectName(u"MenuSettings"_s);
    MenuLanguage->setObjectName(u"MenuLanguage"_s);
    MenuWindow->setObjectName(u"MenuWindow"_s);
    MenuHelp->setObjectName(u"MenuHelp"_s);
}

QWidget* TMainform::createPanelTop()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"PanelTop"_s);
    panel->setFixedHeight(44);
    PaintBackground(*panel, PanelColour);

    auto* toolBar = new QToolBar(panel);
    toolBar->setObjectName(u"ToolBar"_s);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->addActions({ActionOpen, ActionFollowLive, ActionSave});
    toolBar->addSeparator();
    toolBar->addAction(ActionPrint);
    toolBar->addSeparator();
    for (const TLanguageCommand& language : Languages)
        toolBar->addAction(language.Action);
    toolBar->addSeparator();
    toolBar->addAction(ActionAbout);
    // Designed for the buttons before the live one came; it keeps each button in view.
    toolBar->setFixedSize(std::max(321, toolBar->sizeHint().width()), 30);

    VarnoLogo = new QLabel(panel);
    VarnoLogo->setObjectName(u"VarnoLogo"_s);
    VarnoLogo->setPixmap(QPixmap::fromImage(DrawVarnoLogo(QSize(144, 37), PanelColour, Qt::black)));

    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 7, 0, 0);
    layout->addWidget(toolBar, 0, Qt::AlignTop);
    layout->addStretch(1);
    layout->addWidget(VarnoLogo, 0, Qt::AlignTop);
    return panel;
}

bool TMainform::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        OnActivate();
    return handled;
}

void TMainform::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Without a window manager no window is ever activated; the first activation's work must happen anyway.
    QTimer::singleShot(0, this, [this] { OnActivate(); });
}

void TMainform::OnActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
    QImage logo = VarnoLogo->pixmap().toImage();
    CleanUpMainLogo(logo);
    VarnoLogo->setPixmap(QPixmap::fromImage(logo));
    // The empty window the first Open fills.
    subWindowOf(createAnalysisWindow())->showMaximized();
    ApplyStoredLanguage();
}

void TMainform::ShowAsLastTime()
{
    // The first start shows the window maximised; later ones where and as it was left.
    if (restoreGeometry(IniSettings->GetWindowGeometry()))
        show();
    else
        showMaximized();
}

void TMainform::closeEvent(QCloseEvent* event)
{
    // A window cannot go from under a range that loads into it: the load stops, and the close comes again then.
    if (DialogMultiDayAnalysis->IsLoading()) {
        DialogMultiDayAnalysis->StopLoadingToClose();
        CloseWhenLoadStops = true;
        event->ignore();
        return;
    }
    for (TAnalysisWindowInterface* window : AnalysisWindows())
        CloseAnalysisWindow(window);
    guarded([this] { IniSettings->SetWindowGeometry(saveGeometry()); });
    event->accept();
}

QList<TAnalysisWindowInterface*> TMainform::AnalysisWindows() const
{
    QList<TAnalysisWindowInterface*> windows;
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* window = dynamic_cast<TAnalysisWindowInterface*>(subWindow->widget()))
            windows.append(window);
    }
    return windows;
}

TAnalysisWindowInterface* TMainform::ActiveAnalysisWindow() const
{
    // The current subwindow stays current while a dialog or another program is active, as the commands expect.
    const QMdiSubWindow* subWindow = MdiArea->currentSubWindow();
    return subWindow ? dynamic_cast<TAnalysisWindowInterface*>(subWindow->widget()) : nullptr;
}

QMdiSubWindow* TMainform::withoutOwnCloseShortcut(QMdiSubWindow* subWindow) const
{
    for (QAction* action : subWindow->systemMenu()->actions()) {
        QList<QKeySequence> shortcuts = action->shortcuts();
        if (shortcuts.removeAll(ActionClose->shortcut()) > 0)
            action->setShortcuts(shortcuts);
    }
    return subWindow;
}

QMdiSubWindow* TMainform::subWindowOf(const TAnalysisWindowInterface* window) const
{
    for (QMdiSubWindow* subWindow : MdiArea->subWindowList()) {
        if (dynamic_cast<TAnalysisWindowInterface*>(subWindow->widget()) == window)
            return subWindow;
    }
    return nullptr;
}

void TMainform::CloseAnalysisWindow(TAnalysisWindowInterface* window)
{
    if (QMdiSubWindow* subWindow = subWindowOf(window)) {
        subWindow->close();
        // At once rather than later, so that the window counts are right for the states below.
        delete subWindow;
    }
    UpdateActionStates();
}

void TMainform::UpdateActionStates()
{
    TAnalysisWindowInterface* active = ActiveAnalysisWindow();
    bool chartShown = false;
    if (active) {
        active->OnActivate();
        chartShown = active->HasVisibleSeries();
    }
    const bool anyWindow = !AnalysisWindows().isEmpty();

    ActionOpen->setEnabled(true);
    ActionMultiDayAnalysis->setEnabled(true);
    ActionSave->setEnabled(chartShown);
    ActionPrint->setEnabled(chartShown);
    ActionPrintPreview->setEnabled(chartShown);
    ActionCopy->setEnabled(chartShown);
    ActionGoToDate->setEnabled(active && active->HasAnalysis());
    StatisticsPanel->Follow(active ? active->Document() : nullptr);
    ActionExit->setEnabled(true);
    ActionClose->setEnabled(active != nullptr);
    ActionFollowLive->setEnabled(active && active->CanGoLive());
    ActionFollowLive->setChecked(active && active->IsLive());
    ActionDefaultSettings->setEnabled(true);
    ActionWindowSettings->setEnabled(active != nullptr);
    ActionCascade->setEnabled(anyWindow);
    ActionMinimizeAll->setEnabled(anyWindow);
    ActionTileHorizontal->setEnabled(anyWindow);
    ActionHelp->setEnabled(true);
    ActionAbout->setEnabled(true);
    StatusSource->setText(active ? active->StatusText() : QString());
    MenuRecentFiles->setEnabled(!IniSettings->GetRecentFiles().isEmpty());
}

void TMainform::showReadout(const QString& readout)
{
    if (readout.isEmpty()) {
        statusBar()->clearMessage();
        return;
    }
    if (!StatusSource->isVisible()) {
        statusBar()->showMessage(readout);
        return;
    }
    // The status bar writes its message from a few pixels in and clips it at the file name; a gap keeps the two
    // apart.
    constexpr int indent = 6;
    constexpr int gap = 16;
    const int room = std::max(0, StatusSource->x() - indent - gap);
    statusBar()->showMessage(statusBar()->fontMetrics().elidedText(readout, Qt::ElideRight, room));
}
