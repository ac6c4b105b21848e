// The language commands and the relabelling of the windows in the current language.
#include "MainForm.h"

#include "QtTranslations.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

void TMainform::ActionLanguageSelection(QAction* sender)
{
    const auto language = std::find_if(Languages.begin(), Languages.end(),
                                       [sender](const TLanguage& candidate) { return candidate.Action == sender; });
    if (language == Languages.end() || &*language == CheckedLanguage)
        return;
    selectLanguage(*language);
    UpdateCaptions();
    MainSettings settings = IniSettings->GetMainSettings();
    settings.Language = language->Code;
    IniSettings->SetMainSettings(settings);
}

void TMainform::ApplyStoredLanguage()
{
    const std::int8_t code = IniSettings->GetMainSettings().Language;
    // Codes 0 (none chosen yet), 1 and anything unknown mean German.
    const auto stored = std::find_if(Languages.begin(), Languages.end(),
                                     [code](const TLanguage& candidate) { return candidate.Code == code; });
    selectLanguage(stored != Languages.end() ? *stored : Languages.front());
    UpdateCaptions();
}

void TMainform::selectLanguage(const TLanguage& language)
{
    language.Action->setChecked(true);
    CheckedLanguage = &language;
    MakeLanguageCurrent(language.Row);
}

void TMainform::UpdateCaptions()
{
    MenuFile->setTitle(GetText(TxtFile));
    MenuRecentFiles->setTitle(GetText(TxtRecentFiles));
    ActionOpen->setText(GetText(TxtOpen));
    ActionMultiDayAnalysis->setText(GetText(TxtMultiDayAnalysis));
    ActionClose->setText(GetText(TxtClose));
    ActionSave->setText(GetText(TxtSave));
    ActionPrint->setText(GetText(TxtPrint));
    ActionPrintPreview->setText(GetText(TxtPrintPreview));
    MenuEdit->setTitle(GetText(TxtEdit));
    ActionCopy->setText(GetText(TxtCopy));
    ActionExit->setText(GetText(TxtExit));
    MenuSettings->setTitle(GetText(TxtSettings));
    ActionDefaultSettings->setText(GetText(TxtNewWindows));
    ActionWindowSettings->setText(GetText(TxtCurrentWindow));
    MenuLanguage->setTitle(GetText(TxtLanguageSelection));
    MenuWindow->setTitle(GetText(TxtWindow));
    ActionCascade->setText(GetText(TxtCascade));
    ActionTileHorizontal->setText(GetText(TxtTileHorizontal));
    ActionMinimizeAll->setText(GetText(TxtMinimizeAll));
    ActionAbout->setText(GetText(TxtInfo));
    for (TAnalysisWindowInterface* window : AnalysisWindows())
        window->UpdateCaptions();
}
