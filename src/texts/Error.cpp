/*
 * Builds, classifies and raises TError values. The constructor renders the English message at
 * once, so what() can hand out a pointer into a member. Internal makes an error with no entry,
 * whose English text is its detail. UsersError and ErrorOfException turn any caught exception into
 * an error that has an entry. They log faults of the program, and UsersError also stops on them in
 * builds with assertions.
 */
#include "Error.h"

#include <QtGlobal>

#include <new>

TError::TError(TTextEntry entry, QString detail) : entry(entry), detail(std::move(detail))
{
    english = Message(TLanguage(RowEnglish)).toUtf8();
}

TError TError::Internal(QString text)
{
    TError error;
    error.detail = std::move(text);
    error.english = error.detail.toUtf8();
    return error;
}

QString TError::Message(const TLanguage& language) const
{
    if (!entry)
        return detail;
    // An empty detail adds no blank line; otherwise two line breaks separate the entry's text from
    // the detail.
    return detail.isEmpty() ? language.Text(*entry) : language.Text(*entry) + QStringLiteral("\n\n") + detail;
}

TError UsersError(const TError& error)
{
    if (error.Entry())
        return error;
    qCritical("%s", error.what());
    Q_ASSERT_X(false, "a fault of the program", error.what());
    return TError(TxtMsgUnexpectedError);
}

TError ErrorOfException(const std::exception& exception)
{
    if (const auto* ownError = dynamic_cast<const TError*>(&exception))
        return UsersError(*ownError);
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return TError(TxtMsgDataStructureError);
    qCritical("%s", exception.what());
    return TError(TxtMsgUnexpectedError);
}

TError ErrorOfCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        return ErrorOfException(exception);
    } catch (...) {
        return TError(TxtMsgUnexpectedError);
    }
}

void RaiseInternalError(QString text)
{
    throw TError::Internal(std::move(text));
}

void RaiseInternalError(int code)
{
    RaiseInternalError(QStringLiteral("Illegal State (%1).").arg(code));
}
