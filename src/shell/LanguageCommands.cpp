// The language commands and the relabelling of the windows in the current language.
#include "MainForm.h"

#include "StatisticsPanel.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

void TMainform::ActionLanguageSelection(QAction* sender)
{
    // Finds the command whose action was triggered. An action not among them, or the language
    // already checked, returns before anything is relabelled or stored.
    const auto language = std::ranges::find(Languages, sender, &TLanguageCommand::Action);
    if (language == Languages.end() || &*language == CheckedLanguage)
        return;
    selectLanguage(*language);
    UpdateCaptions();
    // The settings are read, changed and written back, so the other main settings keep their
    // stored values.
    MainSettings settings = IniSettings->GetMainSettings();
    settings.Language = language->Choice->SettingsCode;
    IniSettings->SetMainSettings(settings);
}

void TMainform::ApplyStoredLanguage()
{
    // Nothing is written back here. The captions are redone because selectLanguage only switches
    // rows.
    const TLanguageChoice& stored = LanguageChoiceOfCode(IniSettings->GetMainSettings().Language);
    selectLanguage(*std::ranges::find(Languages, &stored, &TLanguageCommand::Choice));
    UpdateCaptions();
}

void TMainform::selectLanguage(const TLanguageCommand& language)
{
    // The action group is exclusive, so checking this action unchecks the one before.
    // CheckedLanguage is what ActionLanguageSelection compares against.
    language.Action->setChecked(true);
    CheckedLanguage = &language;
    Language.SetRow(language.Choice->Row);
    QtWords.Follow(language.Choice->Row);
}

void TMainform::UpdateCaptions()
{
    // Each caption is read from Language's current row. The language actions keep the captions set
    // when they were made, and the help menu's title is fixed.
    MenuFile->setTitle(Language.Text(TxtFile));
    MenuRecentFiles->setTitle(Language.Text(TxtRecentFiles));
    ActionOpen->setText(Language.Text(TxtOpen));
    ActionMultiDayAnalysis->setText(Language.Text(TxtMultiDayAnalysis));
    ActionFollowLive->setText(Language.Text(TxtFollowLive));
    ActionClose->setText(Language.Text(TxtClose));
    ActionSave->setText(Language.Text(TxtSave));
    ActionPrint->setText(Language.Text(TxtPrint));
    ActionPrintPreview->setText(Language.Text(TxtPrintPreview));
    MenuEdit->setTitle(Language.Text(TxtEdit));
    ActionCopy->setText(Language.Text(TxtCopy));
    ActionGoToDate->setText(Language.Text(TxtGoToDate));
    StatisticsPanel->UpdateCaptions();
    ActionExit->setText(Language.Text(TxtExit));
    MenuSettings->setTitle(Language.Text(TxtSettings));
    ActionDefaultSettings->setText(Language.Text(TxtNewWindows));
    ActionWindowSettings->setText(Language.Text(TxtCurrentWindow));
    MenuLanguage->setTitle(Language.Text(TxtLanguageSelection));
    MenuWindow->setTitle(Language.Text(TxtWindow));
    ActionCascade->setText(Language.Text(TxtCascade));
    ActionTileHorizontal->setText(Language.Text(TxtTileHorizontal));
    ActionMinimizeAll->setText(Language.Text(TxtMinimizeAll));
    ActionHelp->setText(Language.Text(TxtHelp));
    ActionAbout->setText(Language.Text(TxtInfo));
    // Then every analysis window relabels its own controls.
    for (TAnalysisWindowInterface* window : AnalysisWindows())
        window->UpdateCaptions();
}
