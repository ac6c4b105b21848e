// Where the settings folder is looked for on this platform.
#include "SettingsFolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sets an environment variable for one case and puts the old value back.
class TEnvironment
{
public:
    TEnvironment(const char* name, const QByteArray& value)
        : name(name), saved(qgetenv(name)), wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~TEnvironment()
    {
        if (wasSet)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

private:
    const char* name;
    QByteArray saved;
    bool wasSet;
};

TEST(SettingsFolderTest, BaseFolderFollowsXdgConfigHomeElseHome)
{
    struct TCase
    {
        QByteArray configHome;
        QByteArray home;
        QString expected;
    };
    const TCase cases[] = {
        {"/srv/config", "/home/anna", u"/srv/config"_s},
        {"", "/home/anna", u"/home/anna/.config"_s},
        {"relative/config", "/home/anna", u"/home/anna/.config"_s},
        {"", "", QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.configHome.toStdString() + " | " + c.home.toStdString());
        const TEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const TEnvironment home("HOME", c.home);
        EXPECT_EQ(UserSettingsBaseFolder(), c.expected);
    }
}

} // namespace
