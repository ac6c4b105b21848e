// The one exception type of the program: it carries the message the user sees.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// An error whose message text is shown to the user as it stands (already in the current language).
class TError : public std::exception
{
public:
    explicit TError(QString message) : message(std::move(message)), utf8(this->message.toUtf8()) {}

    const QString& Message() const noexcept { return message; }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QString message;
    QByteArray utf8;
};
