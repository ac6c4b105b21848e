// Qt's own words (dialog buttons, file and colour dialogs, context menus) in the program's language.
#pragma once

#include "TextTable.h"

/// Makes the row current and gives Qt's own texts the same language.
void MakeLanguageCurrent(TTextRow row);
