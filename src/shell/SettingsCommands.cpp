// The commands of the Settings menu.
#include "MainForm.h"

void TMainform::ActionDefaultSettingsExecute() {}

void TMainform::ActionWindowSettingsExecute() {}
