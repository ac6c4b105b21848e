/*
 * Keeps at most one Qt translation catalogue installed, matching the language row given to Follow;
 * a change removes the old translator before loading the new one, and destruction removes what is
 * still installed.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

TQtTranslations::TQtTranslations() = default;

TQtTranslations::~TQtTranslations()
{
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
}

void TQtTranslations::Follow(TTextRow row)
{
    const QString wanted = TextRows[row].QtCatalogue.toString();
    if (wanted == catalogue || !QCoreApplication::instance())
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    catalogue = wanted;
    // Qt speaks English of its own.
    if (catalogue.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    // If loading fails, none is installed, yet catalogue already holds the new name, so another
    // Follow with that row does not retry.
    if (translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}
