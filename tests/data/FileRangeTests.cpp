#include "LogFixtures.h"

#include "FileRange.h"
#include "TextTable.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

class FileRangeTest : public testing::Test
{
protected:
    QString touch(const QString& relativePath)
    {
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(WriteFile(path, "x"));
        return path;
    }
    QStringList paths(const QString& base, const std::vector<const char*>& names)
    {
        QStringList result;
        for (const char* name : names)
            result << base + QString::fromLatin1(name);
        return result;
    }

    QTemporaryDir folder;
};

TEST_F(FileRangeTest, OneFolder)
{
    const QString first = touch(QStringLiteral("20080530.csv"));
    touch(QStringLiteral("20080531.csv"));
    touch(QStringLiteral("20080601.csv"));
    const QString last = touch(QStringLiteral("20080602.csv"));
    const TFileRange range = ScanFileRange(first, last);
    EXPECT_EQ(range.FirstDate, EncodeDate(2008, 5, 30));
    EXPECT_EQ(range.LastDate, EncodeDate(2008, 6, 2));
    EXPECT_EQ(range.Files, (QStringList{first, folder.filePath(QStringLiteral("20080531.csv")),
                                        folder.filePath(QStringLiteral("20080601.csv")), last}));
}

TEST_F(FileRangeTest, YearAndMonthFoldersAcrossNewYear)
{
    const QString first = touch(QStringLiteral("2008/12/20081230.csv"));
    // 31 December is missing and skipped.
    touch(QStringLiteral("2009/01/20090101.csv"));
    touch(QStringLiteral("2009/02/20090201.csv"));
    const QString last = touch(QStringLiteral("2009/02/20090202.csv"));
    const TFileRange range = ScanFileRange(first, last);
    const QStringList expected = {first, folder.filePath(QStringLiteral("2009/01/20090101.csv")),
                                  folder.filePath(QStringLiteral("2009/02/20090201.csv")), last};
    EXPECT_EQ(range.Files, expected);
}

// The month is the last two characters of the month folder's name and the year the last four of the year folder's,
// whatever comes before them; once only names made of digits alone were followed, and the other days were skipped.
TEST_F(FileRangeTest, FolderNamesEndingInTheMonthAndTheYear)
{
    const std::vector<std::vector<const char*>> cases = {
        {"words/Monat 05/20080531.csv", "words/Monat 06/20080601.csv", "words/Monat 06/20080602.csv"},
        {"dashes/2024-05/20240531.csv", "dashes/2024-06/20240601.csv", "dashes/2024-06/20240602.csv"},
        {"prefixed/log2016/12/20161231.csv", "prefixed/log2017/01/20170101.csv", "prefixed/log2017/01/20170102.csv"},
        {"both/Jahr 2016/Monat 12/20161231.csv", "both/Jahr 2017/Monat 01/20170101.csv",
         "both/Jahr 2017/Monat 01/20170102.csv"},
        {"short/y/05/20080531.csv", "short/y/06/20080601.csv", "short/y/06/20080602.csv"},
        // Names too short to hold a month or a year change nothing: the day in between has no file.
        {"short/5/20080529.csv", "short/5/20080531.csv"},
        {"short/y/12/20081231.csv", "short/y/12/20090102.csv"},
    };
    for (const std::vector<const char*>& files : cases) {
        for (const char* file : files)
            touch(QString::fromLatin1(file));
        const QStringList expected = paths(folder.path() + u'/', files);
        EXPECT_EQ(ScanFileRange(expected.front(), expected.back()).Files, expected) << files.front();
    }
}

// The year and month folders are the file's parent folders, however short or relative the path.
TEST_F(FileRangeTest, RelativePathsFollowTheYearFolder)
{
    touch(QStringLiteral("r/2008/12/20081231.csv"));
    touch(QStringLiteral("r/2009/01/20090101.csv"));
    touch(QStringLiteral("r/2009/01/20090102.csv"));
    const QString before = QDir::currentPath();
    struct Case
    {
        QString workingFolder;
        QString base;
    };
    for (const Case& c :
         {Case{folder.path(), folder.filePath(QStringLiteral("r/"))}, Case{folder.path(), QStringLiteral("r/")},
          Case{folder.path(), QStringLiteral("./r/")}, Case{folder.filePath(QStringLiteral("r")), QString()}}) {
        ASSERT_TRUE(QDir::setCurrent(c.workingFolder));
        const QStringList expected =
            paths(c.base, {"2008/12/20081231.csv", "2009/01/20090101.csv", "2009/01/20090102.csv"});
        EXPECT_EQ(ScanFileRange(expected.front(), expected.back()).Files, expected) << c.base.toStdString();
    }
    QDir::setCurrent(before);
}

// Every file of the range is found whatever the case of its extension, and the two named files are taken as
// named, so a first file "20080530.CSV" is not lost.
TEST_F(FileRangeTest, ExtensionInAnyCase)
{
    struct Case
    {
        std::vector<const char*> files;
        std::vector<const char*> expected;
    };
    for (const Case& c : {
             Case{{"flat/20080530.CSV", "flat/20080531.Csv", "flat/20080601.csv", "flat/20080602.CSV"},
                  {"flat/20080530.CSV", "flat/20080531.Csv", "flat/20080601.csv", "flat/20080602.CSV"}},
             Case{{"nested/2008/05/20080531.CSV", "nested/2008/06/20080601.CSV", "nested/2008/06/20080602.csv"},
                  {"nested/2008/05/20080531.CSV", "nested/2008/06/20080601.CSV", "nested/2008/06/20080602.csv"}},
             // Two spellings of one day: the day is loaded once, from the lower-case one.
             Case{{"twice/20080530.csv", "twice/20080531.CSV", "twice/20080531.csv", "twice/20080601.csv"},
                  {"twice/20080530.csv", "twice/20080531.csv", "twice/20080601.csv"}},
         }) {
        for (const char* file : c.files)
            touch(QString::fromLatin1(file));
        const QStringList expected = paths(folder.path() + u'/', c.expected);
        EXPECT_EQ(ScanFileRange(expected.front(), expected.back()).Files, expected);
    }
}

TEST_F(FileRangeTest, SameDateInTwoFoldersLoadsOnlyTheLast)
{
    const QString first = touch(QStringLiteral("a/20080515.csv"));
    const QString last = touch(QStringLiteral("b/20080515.CSV"));
    EXPECT_EQ(ScanFileRange(first, last).Files, QStringList{last});
}

TEST_F(FileRangeTest, NameChecks)
{
    struct Case
    {
        const char* first;
        const char* last;
        TTextEntry message;
    };
    for (const Case& c : {Case{"20080515.txt", "20080516.csv", TxtMsgCsvOnly},
                          Case{"2008515.csv", "20080516.csv", TxtMsgNoDateInFileNames},
                          Case{"log20080515.csv", "20080516.csv", TxtMsgStartFileNoDate},
                          Case{"20080515.csv", "20081316.csv", TxtMsgEndFileNoDate},
                          Case{"20080516.csv", "20080515.csv", TxtMsgEndBeforeStart}}) {
        EXPECT_EQ(ErrorOf([&] {
                      ScanFileRange(folder.filePath(QString::fromLatin1(c.first)),
                                    folder.filePath(QString::fromLatin1(c.last)));
                  }),
                  EnglishText(c.message))
            << c.first << " " << c.last;
    }
}

} // namespace
