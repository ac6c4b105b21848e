// Where the user's guide is, for the program wherever it runs from.
#pragma once

#include <QString>
#include <QStringView>

/// The user's guide's page in the language of this code, or the English one where the guide has none in it: under
/// share/doc/quellix/guide in the nearest folder above `programFolder` that holds one, which is the package's
/// /usr/share for an installed program and the build folder's copy for a built one. Empty when there is none.
QString GuidePage(const QString& programFolder, QStringView languageCode);
