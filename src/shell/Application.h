// The application object: no exception may cross Qt's event loop, so every one is caught and shown here.
#pragma once

#include <QApplication>

#include <exception>

/// Shows an error box with the text, the caption TxtError in the current language, an OK button and the error
/// icon; returns when the user has closed it.
void ShowErrorMessage(const QString& text);

class TApplication : public QApplication
{
public:
    /// Makes the application's error handler show its errors with ShowErrorMessage.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Delivers the event like QApplication; an exception raised while handling it is shown with
    /// OnApplicationException and the run goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    /// Shows the exception's message text with ShowErrorMessage.
    static void OnApplicationException(const std::exception& error);
};
