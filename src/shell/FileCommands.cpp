// The commands of the File menu.
#include "MainForm.h"

void TMainform::ActionOpenExecute() {}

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

void TMainform::ActionExitExecute()
{
    close();
}
