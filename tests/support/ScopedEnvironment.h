// Setting an environment variable for the length of a test.
#pragma once

#include <QByteArray>
#include <QtGlobal>

/// Sets an environment variable and puts back the old value, or unsets it again, when it goes.
class TScopedEnvironment
{
public:
    TScopedEnvironment(const char* name, const QByteArray& value)
        : name(name), saved(qgetenv(name)), wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~TScopedEnvironment()
    {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    const char* name;
    QByteArray saved;
    bool wasSet;
};
