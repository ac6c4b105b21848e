// Where the settings folder is looked for on this platform.
#include "SettingsFolder.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Four cases pin the choice: an absolute XDG_CONFIG_HOME is returned as is, while an empty or
// relative one falls back to HOME plus "/.config". With both variables empty, the result is a null
// QString rather than a path.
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
        // Each failure is tagged with both inputs, so the all-empty case shows up as " | ".
        SCOPED_TRACE(c.configHome.toStdString() + " | " + c.home.toStdString());
        // Both guards live inside the loop body, so each case builds its own pair and destroys it
        // before the next case sets the variables again.
        const TScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        const TScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(UserSettingsBaseFolder(), c.expected);
    }
}

TEST(SettingsFolderTest, HomeFolderEndsWithASeparator)
{
    const TScopedEnvironment home("HOME", QByteArray("/home/anna"));
    // The expected value gains a trailing '/' although HOME is given without one.
    EXPECT_EQ(UserHomeFolder(), u"/home/anna/"_s);
}

} // namespace
