#include "Error.h"

#include <cstdio>

namespace {

TErrorHandler& applicationErrorHandler()
{
    static TErrorHandler handler;
    return handler;
}

} // namespace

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
