// The commands of the Settings menu.
#include "MainForm.h"

#include "DialogSettings.h"
#include "Error.h"
#include "Platform.h"

void TMainform::ActionDefaultSettingsExecute()
{
    DialogSettings->SetValues(IniSettings->GetChildSettings());
    if (DialogSettings->exec() != QDialog::Accepted)
        return;
    const ChildSettings values = DialogSettings->GetValues();
    // New windows of this run get the values even when they cannot be saved; the user learns that they are not.
    const bool saving = IniSettings->IsIniAccessible();
    guarded([&] { IniSettings->SetChildSettings(values); });
    if (!saving)
        ShowError(Platform.Boxes, this, Language, TError(TxtMsgIniAccessFailed));
    const QList<TAnalysisWindowInterface*> windows = AnalysisWindows();
    if (windows.isEmpty() || !Platform.Boxes.AskYesNo(this, Language.Text(TxtQuestion),
                                                      Language.Text(TxtMsgApplyToOpen), TQuestionIcon::Question))
        return;
    for (TAnalysisWindowInterface* window : windows)
        window->ApplySettings(values);
}

void TMainform::ActionWindowSettingsExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->EditSettings();
    else
        UpdateActionStates();
}
