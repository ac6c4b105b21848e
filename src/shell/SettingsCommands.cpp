// The commands of the Settings menu.
#include "MainForm.h"

#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "Platform.h"

void TMainform::ActionDefaultSettingsExecute()
{
    // Without a store there are no settings of new windows to edit; the user learns why.
    if (!IniSettings)
        throw TError(GetText(TxtMsgIniAccessFailed));
    DialogSettings->SetValues(IniSettings->GetChildSettings());
    if (DialogSettings->exec() != QDialog::Accepted)
        return;
    const ChildSettings values = DialogSettings->GetValues();
    if (IniSettings->IsIniAccessible())
        IniSettings->SetChildSettings(values);
    const QList<TAnalysisWindowInterface*> windows = AnalysisWindows();
    if (windows.isEmpty() ||
        !Platform.Boxes.AskYesNo(this, GetText(TxtQuestion), GetText(TxtMsgApplyToOpen), TQuestionIcon::Question))
        return;
    for (TAnalysisWindowInterface* window : windows) {
        if (auto* analysisWindow = dynamic_cast<TChildform*>(window))
            analysisWindow->ApplySettings(values);
    }
}

void TMainform::ActionWindowSettingsExecute()
{
    if (auto* window = dynamic_cast<TChildform*>(ActiveAnalysisWindow()))
        window->ActionOpenSettingsExecute();
    else
        UpdateActionStates();
}
