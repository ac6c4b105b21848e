// The application object: it holds the user's language, and no exception may cross Qt's event loop, so every one is
// caught and shown here.
#pragma once

#include "TextTable.h"

#include <QApplication>

#include <exception>

/// Shows an error box with the text, the caption TxtError in the language, an OK button and the error icon;
/// returns when the user has closed it.
void ShowErrorMessage(const TLanguage& language, const QString& text);

class TApplication : public QApplication
{
public:
    TApplication(int& argc, char** argv);

    /// The user's language, which the main window hands to every window.
    TLanguage& Language() { return language; }

    /// Delivers the event like QApplication; an exception raised while handling it is shown with
    /// OnApplicationException and the run goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    /// Shows the exception's message with ShowErrorMessage: our own error's text, and for any other a sentence in
    /// the language rather than the library's own words.
    static void OnApplicationException(const std::exception& error, const TLanguage& language);

private:
    TLanguage language;
};
