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
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Qt speaks English of its own.
    const QLocale locale = TextRowLocale(row);
    if (locale.language() == QLocale::English || !QCoreApplication::instance())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(catalogueOf(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}
