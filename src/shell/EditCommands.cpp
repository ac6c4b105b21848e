// The commands of the Edit menu.
#include "MainForm.h"

// With no active analysis window, the command only refreshes the action states, which disables
// Copy and Go to date.
void TMainform::ActionCopyExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->CopyChart();
    else
        UpdateActionStates();
}

void TMainform::ActionGoToDateExecute()
{
    if (TAnalysisWindowInterface* window = ActiveAnalysisWindow())
        window->GoToDate();
    else
        UpdateActionStates();
}
