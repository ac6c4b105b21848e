// File names as bytes: whatever the system gives back is the same bytes again, and UTF-8 reads as UTF-8.
#include "SystemPath.h"
#include "RegularFile.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SystemPath, EveryNameComesBackAsTheSameBytes)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        /// How it reads; none where that does not matter.
        QString text;
    } cases[] = {
        {"ASCII", "/logs/20240601.csv", u"/logs/20240601.csv"_s},
        {"UTF-8", "/Caf\xc3\xa9/\xe2\x82\xac", u"/Café/€"_s},
        // Its second half lies among the characters that stand for single bytes.
        {"beyond U+FFFF", "\xf0\x9f\x92\x80", u"\U0001F480"_s},
        {"Latin-1", "/caf\xe9/20240601.csv", {}},
        {"a character cut short", "a\xc3", {}},
        {"a surrogate in UTF-8", "\xed\xb2\x80", {}},
        {"overlong", "\xc0\xaf", {}},
        {"bytes that never start a character", "\xff\xfe\x80", {}},
        {"above U+10FFFF", "\xf4\x90\x80\x80", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathFromSystem(c.bytes);
        EXPECT_EQ(PathToSystem(path), c.bytes);
        if (!c.text.isNull()) {
            EXPECT_EQ(path, c.text);
        }
    }
    // What Qt decodes can be given back as well.
    EXPECT_EQ(PathToSystem(u"/Über/ß"_s), "/\xc3\x9c"
                                          "ber/\xc3\x9f");
}

TEST(SystemPath, AFolderNamedInLatin1IsListedAndItsFilesOpen)
{
    TTemporaryFolder base;
    const QByteArray folder = QFile::encodeName(base.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray file = folder + "/20240601.csv";
    const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "x", 1), 1);
    ::close(descriptor);

    EXPECT_EQ(FolderEntries(PathFromSystem(QFile::encodeName(base.path()))), QStringList{PathFromSystem("caf\xe9")});
    EXPECT_EQ(FolderEntries(PathFromSystem(folder)), QStringList{u"20240601.csv"_s});
    EXPECT_TRUE(IsRegularFile(PathFromSystem(file)));
    QFile opened;
    EXPECT_EQ(OpenRegularFile(PathFromSystem(file), opened), TOpening::Opened);
    EXPECT_EQ(opened.readAll(), "x");
    EXPECT_FALSE(IsRegularFile(PathFromSystem(folder)));
    EXPECT_EQ(ArgumentsFromSystem(2, std::array{"quellix", file.constData()}.data()),
              QStringList{PathFromSystem(file)});
}

TEST(SystemPath, NamesAreShownWithTheirOddBytesReadAsWindows1252)
{
    EXPECT_EQ(DisplayPath(PathFromSystem("/caf\xe9/\x80 \xc3\xa9")), u"/café/€ é"_s);
    // The second half of a character beyond U+FFFF stays what it is.
    EXPECT_EQ(DisplayPath(PathFromSystem("\xf0\x9f\x92\x80")), u"\U0001F480"_s);
}

TEST(SystemPath, AListingTellsFoldersFromFilesThroughLinksAndLeavesBrokenLinksOut)
{
    TTemporaryFolder base;
    const QByteArray folder = QFile::encodeName(base.path());
    const auto at = [&](const char* name) { return QByteArray(folder + '/' + name); };
    ASSERT_EQ(::mkdir(at("caf\xe9").constData(), 0700), 0);
    ASSERT_EQ(::symlink("caf\xe9", at("to folder").constData()), 0);
    ASSERT_EQ(::symlink("nothing", at("broken").constData()), 0);
    const int descriptor = ::open(at("day.csv").constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(::write(descriptor, "12345", 5), 5);
    ::close(descriptor);

    QList<TFolderEntry> listing = FolderListing(PathFromSystem(folder));
    std::sort(listing.begin(), listing.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    ASSERT_EQ(listing.size(), 3);
    EXPECT_EQ(PathToSystem(listing[0].Name), "caf\xe9");
    EXPECT_TRUE(listing[0].IsFolder);
    EXPECT_EQ(listing[1].Name, u"day.csv"_s);
    EXPECT_FALSE(listing[1].IsFolder);
    EXPECT_EQ(listing[1].Size, 5);
    EXPECT_EQ(listing[2].Name, u"to folder"_s);
    EXPECT_TRUE(listing[2].IsFolder);
}

} // namespace
