#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// Qt's catalogues have no European Portuguese for Qt 6; the Brazilian one reads right in Portugal too.
QString catalogueOf(const QLocale& locale)
{
    if (locale.language() == QLocale::Portuguese)
        return QStringLiteral("qtbase_pt_BR");
    return QStringLiteral("qtbase_") + QLocale::languageToCode(locale.language());
}

} // namespace

void MakeLanguageCurrent(TTextRow row)
{
    SetCurrentTextRow(row);
    if (!QCoreApplication::instance())
        return;
    // Qt speaks English of its own.
    const QLocale locale = TextRowLocale(row);
    const QString catalogue = locale.language() == QLocale::English ? QString() : catalogueOf(locale);
    // Start-up makes German current twice, before and after the stored language is known: one load is enough.
    static QString installedCatalogue;
    static std::unique_ptr<QTranslator> installed;
    if (catalogue == installedCatalogue)
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    installedCatalogue = catalogue;
    if (catalogue.isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}
