#include "Application.h"

#include "Error.h"
#include "TextTable.h"

#include <QMessageBox>

#include <new>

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
    if (const auto* ownError = dynamic_cast<const TError*>(&error))
        ShowErrorMessage(ownError->Message());
    else if (dynamic_cast<const std::bad_alloc*>(&error))
        ShowErrorMessage(GetText(TxtMsgDataStructureError));
    else {
        // The library's own text is for whoever looks into it, not for the user.
        qWarning("%s", error.what());
        ShowErrorMessage(GetText(TxtMsgUnexpectedError));
    }
}
