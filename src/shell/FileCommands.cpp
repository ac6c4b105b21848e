// The commands of the File menu.
#include "MainForm.h"

#include "ChildForm.h"
#include "CommonDialogs.h"
#include "Error.h"
#include "MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace {

constexpr int MaxAnalysisWindows = 3;

} // namespace

TChildform* TMainform::createAnalysisWindow()
{
    if (!IniSettings)
        throw TError(GetText(TxtMsgNoMoreWindows));
    auto window = std::make_unique<TChildform>(*DialogSettings);
    window->SetIniSettings(IniSettings.get());
    window->ApplySettings(IniSettings->GetChildSettings());
    connect(window.get(), &TChildform::channelsChanged, this, &TMainform::UpdateActionStates);
    TChildform* created = window.get();
    AddAnalysisWindow(std::move(window));
    return created;
}

TChildform* TMainform::SelectAnalysisWindow()
{
    const QList<TAnalysisWindowInterface*> windows = AnalysisWindows();
    auto* active = dynamic_cast<TChildform*>(ActiveAnalysisWindow());
    const bool activeIsEmpty = active && !active->HasAnalysis();
    if (activeIsEmpty || windows.size() >= MaxAnalysisWindows) {
        if (active) {
            QMdiSubWindow* subWindow = subWindowOf(active);
            if (subWindow->isMinimized())
                subWindow->showNormal();
            if (active->HasAnalysis()) {
                MdiArea->setActiveSubWindow(subWindow);
                if (!MessageBoxes().AskYesNo(this, GetText(TxtWarning), GetText(TxtMsgMaxAnalyses),
                                             TQuestionIcon::Warning))
                    return nullptr;
            }
            return active;
        }
        // No window is active: the third one takes the analysis without a question.
        auto* third = windows.size() >= MaxAnalysisWindows ? dynamic_cast<TChildform*>(windows[2]) : nullptr;
        if (!third)
            throw TError(GetText(TxtMsgNoMoreWindows));
        QMdiSubWindow* subWindow = subWindowOf(third);
        if (subWindow->isMinimized())
            subWindow->showNormal();
        MdiArea->setActiveSubWindow(subWindow);
        return third;
    }
    try {
        TChildform* window = createAnalysisWindow();
        subWindowOf(window)->show();
        return window;
    } catch (const std::exception&) {
        throw TError(GetText(TxtMsgNoMoreWindows));
    }
}

void TMainform::ActionOpenExecute()
{
    const QString filter =
        GetText(TxtLogFiles) + QStringLiteral(" (*.csv)|*.csv|") + GetText(TxtAllFiles) + QStringLiteral(" (*.*)|*");
    QString initialFolder;
    if (IniSettings) {
        const QString lastUsed = IniSettings->GetMainSettings().LastUsedDir;
        if (QFileInfo(lastUsed).isDir())
            initialFolder = lastUsed;
    }
    QString path;
    if (!ShowFileDialog(path, this, filter, initialFolder, QStringLiteral("CSV"), true))
        return;
    openFile(path);
}

void TMainform::openFile(const QString& path)
{
    if (IniSettings) {
        MainSettings settings = IniSettings->GetMainSettings();
        settings.LastUsedDir = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        IniSettings->SetMainSettings(settings);
    }
    if (TChildform* window = SelectAnalysisWindow())
        window->LoadFile(path);
}

void TMainform::OpenFiles(const QStringList& paths)
{
    OnActivate();
    for (const QString& path : paths)
        ReportErrors([&] { openFile(path); });
}

void TMainform::ActionMultiDayAnalysisExecute() {}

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
