#include "Application.h"

#include "Error.h"
#include "SettingsFolder.h"

#include <QMessageBox>

#include <new>

void ShowErrorMessage(const TLanguage& language, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, language.Text(TxtError), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Else Qt names the program's folders (the cache of the spreadsheet copies) after the executable.
    setOrganizationName(OrganisationName);
    setApplicationName(ApplicationName);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        OnApplicationException(error, language);
    }
    return false;
}

void TApplication::OnApplicationException(const std::exception& error, const TLanguage& language)
{
    if (const auto* ownError = dynamic_cast<const TError*>(&error))
        ShowErrorMessage(language, ownError->Message(language));
    else if (dynamic_cast<const std::bad_alloc*>(&error))
        ShowErrorMessage(language, language.Text(TxtMsgDataStructureError));
    else {
        // The library's own text is for whoever looks into it, not for the user.
        qWarning("%s", error.what());
        ShowErrorMessage(language, language.Text(TxtMsgUnexpectedError));
    }
}
