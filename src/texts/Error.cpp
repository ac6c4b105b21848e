#include "Error.h"

#include <cstdio>

namespace {

TErrorHandler& applicationErrorHandler()
{
    static TErrorHandler handler;
    return handler;
}

} // namespace

TError::TError(TTextEntry entry, const QString& detail)
    : TError(detail.isEmpty() ? GetText(entry) : GetText(entry) + QStringLiteral("\n\n") + detail)
{
    this->entry = entry;
}

void RaiseInternalError(int code)
{
    throw TError(QStringLiteral("Illegal State (%1).").arg(code));
}

void SetApplicationErrorHandler(TErrorHandler handler)
{
    applicationErrorHandler() = std::move(handler);
}

void HandleApplicationError(const TError& error)
{
    if (applicationErrorHandler())
        applicationErrorHandler()(error);
    else
        std::fprintf(stderr, "%s\n", error.what());
}
