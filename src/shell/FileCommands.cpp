// The commands of the File menu.
#include "MainForm.h"

#include "ChildForm.h"
#include "DialogMultiDayAnalysis.h"
#include "Error.h"
#include "FileRange.h"
#include "Platform.h"
#include "SettingsFolder.h"
#include "SystemPath.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int MaxAnalysisWindows = 3;
// Long enough to read a file name and a line number.
constexpr int ReadNoticeTimeoutMs = 30000;

QStringList droppedFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        // The path's bytes as the system has them: a name that is no valid UTF-8 still names its file.
        if (url.isLocalFile())
            files << PathFromSystem(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return files;
}

} // namespace

TAnalysisWindowInterface* TMainform::createAnalysisWindow()
{
    auto window = std::make_unique<TChildform>(*DialogSettings, Platform, Language);
    window->SetIniSettings(IniSettings.get());
    window->ApplySettings(IniSettings->GetChildSettings());
    connect(window.get(), &TChildform::commandsChanged, this, &TMainform::UpdateActionStates);
    connect(window.get(), &TChildform::readoutChanged, this, &TMainform::showReadout);
    connect(window.get(), &TChildform::liveNotice, this,
            [this](const QString& notice) { statusBar()->showMessage(notice, ReadNoticeTimeoutMs); });
    TAnalysisWindowInterface* created = window.get();
    AddAnalysisWindow(std::move(window));
    return created;
}

void TMainform::showInDesignedSize(QMdiSubWindow* subWindow) const
{
    // Left to itself the frame would give the window the little room its scrolling body asks for.
    const QMargins frame = subWindow->contentsMargins();
    const QSize designed =
        TChildform::DesignedSize() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    subWindow->resize(designed.boundedTo(MdiArea->viewport()->size()));
    subWindow->show();
}

TAnalysisWindowInterface* TMainform::SelectAnalysisWindow()
{
    const QList<TAnalysisWindowInterface*> windows = AnalysisWindows();
    TAnalysisWindowInterface* active = ActiveAnalysisWindow();
    const bool activeIsEmpty = active && !active->HasAnalysis();
    if (activeIsEmpty || windows.size() >= MaxAnalysisWindows) {
        if (active) {
            QMdiSubWindow* subWindow = subWindowOf(active);
            if (subWindow->isMinimized())
                subWindow->showNormal();
            if (active->HasAnalysis()) {
                MdiArea->setActiveSubWindow(subWindow);
                if (!Platform.Boxes.AskYesNo(this, Language.Text(TxtWarning), Language.Text(TxtMsgMaxAnalyses),
                                             TQuestionIcon::Warning))
                    return nullptr;
            }
            return active;
        }
        // No window is active: the third one takes the analysis without a question.
        TAnalysisWindowInterface* third = windows.size() >= MaxAnalysisWindows ? windows[2] : nullptr;
        if (!third)
            throw TError(TxtMsgNoMoreWindows);
        QMdiSubWindow* subWindow = subWindowOf(third);
        if (subWindow->isMinimized())
            subWindow->showNormal();
        MdiArea->setActiveSubWindow(subWindow);
        return third;
    }
    try {
        TAnalysisWindowInterface* window = createAnalysisWindow();
        showInDesignedSize(subWindowOf(window));
        return window;
    } catch (const std::exception&) {
        throw TError(TxtMsgNoMoreWindows);
    }
}

void TMainform::ActionOpenExecute()
{
    const QString filter = FileFilter({TFileKind::LogFile, TFileKind::Any}, Language);
    const QString lastUsed = IniSettings->GetMainSettings().LastUsedDir;
    // A folder that is gone leaves the user at home, not in the program's folder, where no log lives.
    const QString initialFolder = IsFolder(lastUsed) ? lastUsed : UserHomeFolder();
    QString path;
    if (!Platform.Dialogs.ShowFileDialog(path, this, filter, initialFolder, QStringLiteral("CSV"), true,
                                         Language.Locale()))
        return;
    openFile(path);
}

TAnalysisWindowInterface* TMainform::openFile(const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    TAnalysisWindowInterface* window = SelectAnalysisWindow();
    if (!window) {
        rememberOpened(folder, std::nullopt);
        UpdateActionStates();
        return nullptr;
    }
    if (const std::optional<TError> failure = window->LoadFile(path)) {
        // The folder is kept even when the file did not open.
        rememberOpened(folder, std::nullopt);
        ShowError(Platform.Boxes, this, Language, *failure);
        return nullptr;
    }
    rememberOpened(folder, TRecentFile{QFileInfo(path).absoluteFilePath(), QString()});
    // After the file is recorded: the commands' states include the menu of recent files.
    UpdateActionStates();
    showReadNotice(*window);
    return window;
}

void TMainform::rememberOpened(const QString& folder, const std::optional<TRecentFile>& opened)
{
    // A settings folder that became unusable is reported, and the command goes on.
    guarded([&] { IniSettings->RememberOpened(folder, opened); });
}

void TMainform::showReadNotice(const TAnalysisWindowInterface& window)
{
    // Not worth a box: the day shows what was read, and the user may look at the file when it suits.
    if (const QString notice = window.ReadNotice(); !notice.isEmpty())
        statusBar()->showMessage(notice, ReadNoticeTimeoutMs);
}

void TMainform::OpenFiles(const QStringList& paths, const QList<TChannel>& channels)
{
    OnActivate();
    for (const QString& path : paths) {
        TAnalysisWindowInterface* window = nullptr;
        guarded([&] { window = openFile(path); });
        if (window)
            window->ShowChannels(channels);
    }
}

void TMainform::ActionMultiDayAnalysisExecute()
{
    runMultiDayAnalysis();
}

void TMainform::ActionFollowLiveExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->SetLive(ActionFollowLive->isChecked());
    UpdateActionStates();
}

void TMainform::FollowLog(const QString& fileOrFolder, const QList<TChannel>& channels)
{
    OnActivate();
    TAnalysisWindowInterface* window = nullptr;
    guarded([&] { window = openFile(IsFolder(fileOrFolder) ? NewestLogFile(fileOrFolder) : fileOrFolder); });
    if (!window)
        return;
    window->ShowChannels(channels);
    window->SetLive(true);
    UpdateActionStates();
}

void TMainform::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainform::dropEvent(QDropEvent* event)
{
    QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that the program the files come from is not kept waiting by a dialog.
    QTimer::singleShot(0, this, [this, files]() mutable {
        if (files.size() == 2) {
            // The names are dates: the earlier one is the first day, whichever was grabbed first.
            std::ranges::sort(files, {}, [](const QString& path) { return QFileInfo(path).fileName(); });
            OpenRange(files[0], files[1]);
        } else {
            OpenFiles(files);
        }
    });
}

void TMainform::OpenRange(const QString& firstPath, const QString& lastPath, const QList<TChannel>& channels)
{
    OnActivate();
    TAnalysisWindowInterface* window = nullptr;
    guarded([&] { window = runMultiDayAnalysis(firstPath, lastPath); });
    if (window)
        window->ShowChannels(channels);
}

TAnalysisWindowInterface* TMainform::runMultiDayAnalysis(const QString& firstPath, const QString& lastPath)
{
    TAnalysisWindowInterface* window = SelectAnalysisWindow();
    if (!window)
        return nullptr;
    DialogMultiDayAnalysis->SetTarget(window, IniSettings->GetMainSettings().LastUsedDir);
    if (!firstPath.isEmpty())
        DialogMultiDayAnalysis->StartOnShow(firstPath, lastPath);
    const int result = DialogMultiDayAnalysis->exec();
    if (std::exchange(CloseWhenLoadStops, false))
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    if (result != QDialog::Accepted) {
        // A window that got nothing goes again, the empty first window too.
        if (!window->HasAnalysis())
            CloseAnalysisWindow(window);
        return nullptr;
    }
    const auto [first, last] = DialogMultiDayAnalysis->GetRange();
    rememberOpened(DialogMultiDayAnalysis->GetLastFolder(),
                   TRecentFile{QFileInfo(first).absoluteFilePath(),
                               first == last ? QString() : QFileInfo(last).absoluteFilePath()});
    UpdateActionStates();
    showReadNotice(*window);
    return window;
}

void TMainform::fillRecentFiles()
{
    MenuRecentFiles->clear();
    const QList<TRecentFile> recent = IniSettings->GetRecentFiles();
    QStringList names;
    for (const TRecentFile& entry : recent) {
        names << (entry.Last.isEmpty()
                      ? QFileInfo(entry.First).fileName()
                      : QFileInfo(entry.First).fileName() + QStringLiteral(" – ") + QFileInfo(entry.Last).fileName());
    }
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const TRecentFile& entry = recent[i];
        QString name = names[i];
        // The same day in two folders: the folder tells them apart.
        if (names.count(name) > 1)
            name += QStringLiteral("  (") + QDir::toNativeSeparators(QFileInfo(entry.First).absolutePath()) + u')';
        QAction* item = MenuRecentFiles->addAction(u'&' + QString::number(i + 1) + u' ' +
                                                   DisplayPath(name).replace(u'&', QStringLiteral("&&")));
        item->setToolTip(DisplayPath(QDir::toNativeSeparators(
            entry.Last.isEmpty() ? entry.First : entry.First + QStringLiteral(" – ") + entry.Last)));
        connect(item, &QAction::triggered, this, [this, entry] {
            if (entry.Last.isEmpty())
                OpenFiles({entry.First});
            else
                OpenRange(entry.First, entry.Last);
        });
    }
    MenuRecentFiles->setToolTipsVisible(true);
}

void TMainform::ActionCloseExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        CloseAnalysisWindow(window);
    else
        UpdateActionStates();
}

void TMainform::ActionSaveExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->SaveChart();
    else
        UpdateActionStates();
}

void TMainform::ActionPrintExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->PrintChart();
    else
        UpdateActionStates();
}

void TMainform::ActionPrintPreviewExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->PrintPreview();
    else
        UpdateActionStates();
}

void TMainform::ActionExitExecute()
{
    close();
}
