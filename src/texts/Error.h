// The one exception type of the program: it carries the message the user sees.
#pragma once

#include "TextTable.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

/// An error whose message text is shown to the user as it stands (already in the current language).
class TError : public std::exception
{
public:
    /// An error of the user's input: the entry's text in the current language, then the detail after a blank line.
    explicit TError(TTextEntry entry, const QString& detail = {});
    /// An error whose message the caller composed.
    explicit TError(QString message) : message(std::move(message)), utf8(this->message.toUtf8()) {}

    const QString& Message() const noexcept { return message; }
    /// The entry of an error of the user's input, so that callers decide by it and never by the translated text.
    std::optional<TTextEntry> Entry() const noexcept { return entry; }
    const char* what() const noexcept override { return utf8.constData(); }

private:
    QString message;
    QByteArray utf8;
    std::optional<TTextEntry> entry;
};

/// Raises a fault of the program rather than of the user's input. The user sees its number, to quote it.
[[noreturn]] void RaiseInternalError(int code);

/// Errors that must reach the user without ending the operation that met them (a file of a range that does not
/// load, say) go here; the application shows them, tools print or collect them.
using TErrorHandler = std::function<void(const TError&)>;

/// Installs the handler; an empty one restores the default, which writes the message to standard error.
void SetApplicationErrorHandler(TErrorHandler handler);
void HandleApplicationError(const TError& error);

/// Runs an action of the user's and hands an error it raises to the application's error handler, so that no
/// exception leaves an event handler.
template <typename TAction> void ReportErrors(TAction&& action)
{
    try {
        action();
    } catch (const TError& error) {
        HandleApplicationError(error);
    }
}
