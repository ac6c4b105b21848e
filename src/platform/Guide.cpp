/*
 * Looks for the guide's index page, first in the language asked and then in English, in the
 * program's folder and then in each folder above it up to the root.
 */
#include "Guide.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString GuidePage(const QString& programFolder, QStringView languageCode)
{
    const QStringView codes[] = {languageCode, u"en"};
    for (QDir folder(programFolder);;) {
        for (QStringView code : codes) {
            const QString page = folder.filePath(u"share/doc/quellix/guide/"_s + code.toString() + u"/index.html"_s);
            if (QFileInfo(page).isFile())
                return page;
        }
        // cdUp fails at the root, which ends the climb with an empty path.
        if (!folder.cdUp())
            return {};
    }
}
