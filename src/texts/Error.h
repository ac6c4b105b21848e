// The one error type of the program: what went wrong, to be told to the user in the user's language.
#pragma once

#include "TextTable.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

/// A failure the user is told of: a text-table entry and what it concerns (a file's name, say), put into words in
/// the user's language only when it is shown. Raised as an exception, and kept as a value where a failure does not
/// end what met it (a file of a range that does not load).
class TError : public std::exception
{
public:
    /// A failure of the user's input or of the system: the entry's text, then the detail after a blank line.
    explicit TError(TTextEntry entry, QString detail = {});
    /// A fault of the program rather than of the user's input, in the words it has in every language.
    static TError Internal(QString text);

    /// The text the user reads.
    QString Message(const TLanguage& language) const;
    /// The entry, so that callers decide by it and never by the translated text; none for a fault of the program.
    std::optional<TTextEntry> Entry() const noexcept { return entry; }
    const QString& Detail() const noexcept { return detail; }
    /// The message in English, for logs.
    const char* what() const noexcept override { return english.constData(); }

private:
    TError() = default;

    std::optional<TTextEntry> entry;
    QString detail;
    QByteArray english;
};

/// The error as the user is to read it: ours as it is, a fault of the program as TxtMsgUnexpectedError, its own words
/// going to the log (standard error) for whoever looks into it. A build with assertions stops at such a fault, so that
/// a test meets it.
TError UsersError(const TError& error);

/// What an exception that reached the top of a program (its event loop, its main function) stands for: our own error
/// as it is, a lack of memory as TxtMsgDataStructureError, any other as TxtMsgUnexpectedError, since a library's own
/// words are no message for the user; they go to the log (standard error) for whoever looks into it.
TError ErrorOfException(const std::exception& exception);
/// As ErrorOfException for the exception being handled, whatever its type; for a `catch (...)`.
TError ErrorOfCurrentException();

/// Raise a fault of the program: a state that cannot arise. The user sees its text, to quote it.
[[noreturn]] void RaiseInternalError(QString text);
/// "Illegal State (code).", the fault's number.
[[noreturn]] void RaiseInternalError(int code);
