// Qt's own words (dialog buttons, file and colour dialogs, context menus) in the program's language.
#pragma once

#include "TextTable.h"

#include <QString>

#include <memory>

class QTranslator;

/// The catalogue of Qt's own words installed in the application; one at a time.
class TQtTranslations
{
public:
    TQtTranslations();
    ~TQtTranslations();
    TQtTranslations(const TQtTranslations&) = delete;
    TQtTranslations& operator=(const TQtTranslations&) = delete;

    /// Gives Qt's own words the row's language; loads a catalogue only when the language changes.
    void Follow(TTextRow row);

private:
    QString catalogue;
    std::unique_ptr<QTranslator> installed;
};
