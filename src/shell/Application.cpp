/*
 * Names the application object and wraps event delivery. An exception thrown by any event handler
 * is caught, shown in an error box in the user's language, and the event counts as not handled.
 */
#include "Application.h"

#include "Error.h"
#include "SettingsFolder.h"

#include <QMessageBox>

void ShowErrorMessage(const TLanguage& language, const QString& text)
{
    // The active window is the parent, so the box is modal over it. With no active window the box
    // has no parent.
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
        // After the box is closed the run goes on, and notify reports the event as not handled.
        OnApplicationException(error, language);
    }
    return false;
}

void TApplication::OnApplicationException(const std::exception& error, const TLanguage& language)
{
    ShowErrorMessage(language, ErrorOfException(error).Message(language));
}
