// Finding the user's guide from the program's folder, installed or built.
#include "Guide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(GuideTest, ThePageOfTheLanguageOrTheEnglishOneAboveTheProgram)
{
    // Every folder and page lives under this temporary root, which is removed with it when the
    // test ends.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir usr(root.filePath(u"usr"_s));
    // Only German and English pages exist, so a request for French has to fall back.
    for (const QString& code : {u"de"_s, u"en"_s}) {
        const QString folder = usr.filePath(u"share/doc/quellix/guide/"_s + code);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile page(folder + u"/index.html"_s);
        // Opening for writing creates an empty page; the test needs only that the file is there.
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    const QString installed = usr.filePath(u"bin"_s);
    // A build folder keeps its programs deeper than bin/.
    const QString built = usr.filePath(u"src/shell"_s);
    const QString elsewhere = root.filePath(u"elsewhere/bin"_s);
    for (const QString& folder : {installed, built, elsewhere})
        ASSERT_TRUE(QDir().mkpath(folder));

    EXPECT_EQ(GuidePage(installed, u"de"), usr.filePath(u"share/doc/quellix/guide/de/index.html"_s));
    EXPECT_EQ(GuidePage(built, u"de"), usr.filePath(u"share/doc/quellix/guide/de/index.html"_s));
    // French has no page, so the English one is expected.
    EXPECT_EQ(GuidePage(installed, u"fr"), usr.filePath(u"share/doc/quellix/guide/en/index.html"_s));
    // Nothing lies above elsewhere/bin, so the empty string stands for no guide found.
    EXPECT_EQ(GuidePage(elsewhere, u"de"), QString());
}

} // namespace
