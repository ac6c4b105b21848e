#include "Application.h"

#include "Error.h"
#include "TextTable.h"

#include <QMessageBox>

void ShowErrorMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, GetText(TxtError), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    SetApplicationErrorHandler([](const TError& error) { ShowErrorMessage(error.Message()); });
}

TApplication::~TApplication()
{
    SetApplicationErrorHandler({});
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        OnApplicationException(error);
    }
    return false;
}

void TApplication::OnApplicationException(const std::exception& error)
{
    const auto* ownError = dynamic_cast<const TError*>(&error);
    ShowErrorMessage(ownError ? ownError->Message() : QString::fromLocal8Bit(error.what()));
}
