// File names as bytes: whatever the system gives back is the same bytes again, and UTF-8 reads as UTF-8.
#include "SystemPath.h"
#include "RegularFile.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <array>
#include <csignal>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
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

// Typed as it is shown, the name named nothing.
TEST(SystemPath, APathTypedAsShownNamesTheEntryItShows)
{
    TTemporaryFolder base;
    const QByteArray folder = QFile::encodeName(base.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QString shown = base.path() + u"/café/"_s;
    EXPECT_EQ(PathToSystem(PathFromShown(shown + u"20240601.csv"_s)), folder + "/20240601.csv");
    EXPECT_EQ(PathToSystem(PathFromShown(shown)), folder + '/');
    // A name of its own goes first, and what names nothing stays as typed.
    ASSERT_EQ(::mkdir(QFile::encodeName(shown).constData(), 0700), 0);
    EXPECT_EQ(PathFromShown(shown), shown);
    EXPECT_EQ(PathFromShown(u"relative//./x/../café"_s), u"relative//./x/../café"_s);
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

QByteArray readBytes(const QByteArray& path)
{
    QFile file;
    return OpenRegularFile(PathFromSystem(path), file) == TOpening::Opened ? file.readAll() : QByteArray("(none)");
}

// Written by Qt, the name became other bytes and the folder was not found: a chart could not be saved there.
TEST(WholeFile, IsWrittenUnderItsBytesAndReplacesAFileOrALinksFileKeepingItsPermissions)
{
    TTemporaryFolder base;
    const QByteArray folder = QFile::encodeName(base.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray file = folder + "/chart.png";

    EXPECT_EQ(WriteWholeFile(PathFromSystem(file), "first"), TWriting::Written);
    EXPECT_EQ(readBytes(file), "first");
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);
    EXPECT_EQ(WriteWholeFile(PathFromSystem(file), "second"), TWriting::Written);
    EXPECT_EQ(readBytes(file), "second");
    struct stat status;
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    const QByteArray link = folder + "/link.png";
    ASSERT_EQ(::symlink("chart.png", link.constData()), 0);
    EXPECT_EQ(WriteWholeFile(PathFromSystem(link), "third"), TWriting::Written);
    EXPECT_EQ(readBytes(file), "third");
    ASSERT_EQ(::lstat(link.constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // Nothing is left beside them.
    EXPECT_EQ(FolderEntries(PathFromSystem(folder)).size(), 2);

    EXPECT_EQ(WriteWholeFile(PathFromSystem(folder + "/missing/chart.png"), "x"), TWriting::NotCreated);
}

// A disk that takes only part of the bytes: a file size limit fails the write as a full disk does.
TEST(WholeFile, ThatDoesNotFitLeavesTheFileAsItWasAndNothingBesideIt)
{
    TTemporaryFolder base;
    const QByteArray file = QFile::encodeName(base.path()) + "/chart.png";
    ASSERT_EQ(WriteWholeFile(PathFromSystem(file), "old"), TWriting::Written);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const TWriting writing = WriteWholeFile(PathFromSystem(file), "longer than four bytes");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    EXPECT_EQ(writing, TWriting::Incomplete);
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(FolderEntries(base.path()), QStringList{u"chart.png"_s});
}

} // namespace
