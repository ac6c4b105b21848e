// Setting an environment variable for the length of a test.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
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
    /// A path or a list of them, in the file system's encoding.
    TScopedEnvironment(const char* name, const QString& value) : TScopedEnvironment(name, QFile::encodeName(value)) {}
    ~TScopedEnvironment()
    {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

    /// The value it had before, as a path.
    QString Saved() const { return QFile::decodeName(saved); }

private:
    const char* name;
    QByteArray saved;
    bool wasSet;
};
