// The settings store against real files in a temporary settings folder.
#include "IniSettings.h"
#include "Error.h"
#include "NamedPipe.h"
#include "Printing.h"
#include "SystemPath.h"
#include "TemporaryFolder.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

// gtest uses this overload to print MainSettings when an expectation fails; Language is cast to
// int because an 8-bit integer would otherwise print as a character.
void PrintTo(const MainSettings& settings, std::ostream* os)
{
    *os << "{Language " << int(settings.Language) << ", LastUsedDir \"" << settings.LastUsedDir.toStdString() << "\"}";
}

namespace {

// Given to every store as the program folder; a store without a file reports it as LastUsedDir.
const QString ProgramDir = u"/opt/quellix/"_s;

// Each test gets a fresh base folder, and the store keeps its file at Varno/Quellix.ini beneath
// it.
class IniSettingsTest : public ::testing::Test
{
protected:
    // Each call builds a new store over the same base folder, so a second store rereads from disk
    // what the first one saved.
    TIniSettings makeStore() const { return TIniSettings(base.path(), ProgramDir); }
    QString folderPath() const { return base.filePath(u"Varno"_s); }
    QString iniPath() const { return base.filePath(u"Varno/Quellix.ini"_s); }

    // Writes raw bytes, untouched by any encoding, and creates Varno first; a failed ASSERT here
    // leaves only this helper, not the test.
    void writeIni(const QByteArray& content) const
    {
        ASSERT_TRUE(QDir(base.path()).mkpath(u"Varno"_s));
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray readIni() const
    {
        QFile file(iniPath());
        // An empty array stands for a missing or unreadable file, which lets tests compare the
        // bytes before and after a save.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TTemporaryFolder base;
};

// Checks that the action raises the access message.
void expectAccessFailed(const std::function<void()>& action)
{
    // A TError with another entry fails the expectation; any other exception type passes on to
    // gtest as an error.
    try {
        action();
        ADD_FAILURE() << "no error raised";
    } catch (const TError& error) {
        EXPECT_EQ(error.Entry(), TxtMsgIniAccessFailed);
    }
}

// Each value set here differs from the default the first save writes, including both 32-bit
// extremes, an empty label and characters that mean something in an INI line, so a round trip
// shows every field is written and read on its own.
ChildSettings changedChildSettings()
{
    ChildSettings v;
    // Spaces at both ends and inner quotes must survive the round trip.
    v.ChartTitle = u"  Anlage \"Süd\" "_s;
    v.LineWidth = std::numeric_limits<std::int32_t>::max();
    v.AxisMin = std::numeric_limits<std::int32_t>::min();
    v.AxisMax = 0;
    v.DynamicScaling = false;
    v.T1Label = u"Kollektor"_s;
    v.T2Label = u"Speicher unten"_s;
    v.T3Label = u"'Speicher oben'"_s;
    v.T4Label = u"Rücklauf"_s;
    v.T5Label = u"Vorlauf = heiß"_s;
    v.T6Label = u"Außen"_s;
    // Differs from the default DEFAULT_LABEL only in case.
    v.TDLabel = u"default_label"_s;
    v.FlowLabel = u"Durchfluss; l/h"_s;
    v.VolumeLabel = u"Volumen"_s;
    v.PowerLabel = u"Leistung"_s;
    v.EnergyLabel = u"Energie €"_s;
    v.R1Label = u"Pumpe"_s;
    v.R2Label = u"[Ventil]"_s;
    // An empty label must come back empty, not as the default.
    v.R3Label = QString();
    v.RErrorLabel = u"Störung"_s;
    v.T1Color = 1;
    v.T2Color = 2;
    v.T3Color = 3;
    v.T4Color = 4;
    v.T5Color = 5;
    v.T6Color = 6;
    v.TDColor = 7;
    v.FlowColor = 8;
    v.VolumeColor = 9;
    v.PowerColor = 10;
    v.EnergyColor = 11;
    v.R1Color = 12;
    v.R2Color = 13;
    v.R3Color = -1;
    v.RErrorColor = 0xFFFFFF;
    v.OthersShowBars = false;
    v.RShowBars = true;
    return v;
}

TEST_F(IniSettingsTest, WithoutFileEveryValueIsItsDefaultAndNothingIsWritten)
{
    // Reading alone creates the Varno folder but must not create the file.
    const TIniSettings store = makeStore();

    EXPECT_EQ(store.GetMainSettings(), (MainSettings{0, ProgramDir}));
    EXPECT_EQ(store.GetChildSettings(), ChildSettings());
    EXPECT_EQ(store.GetExcelPath(), QString());
    EXPECT_TRUE(store.IsIniAccessible());
    EXPECT_TRUE(QFileInfo(folderPath()).isDir());
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
}

// Also pins the defaults and the key order of new sections (Power before Volume).
TEST_F(IniSettingsTest, FirstSavesWriteDefaultsInSaveOrder)
{
    TIniSettings store = makeStore();
    // Saving the values just read is what forces each default key into the file.
    store.SetMainSettings(store.GetMainSettings());
    store.SetChildSettings(store.GetChildSettings());
    store.SetExcelPath(u"/usr/bin/localc"_s);

    // Main was saved first, so its keys come first, and ExcelPath joins the end of Main after
    // LastUsedDir.
    EXPECT_EQ(readIni(), "[Main]\n"
                         "Language=0\n"
                         "LastUsedDir=/opt/quellix/\n"
                         "ExcelPath=/usr/bin/localc\n"
                         "\n"
                         "[Child]\n"
                         "ChartTitle=\n"
                         "LineWidth=2\n"
                         "AxisMin=-10\n"
                         "AxisMax=120\n"
                         "DynamicScaling=1\n"
                         "T1Label=DEFAULT_LABEL\n"
                         "T2Label=DEFAULT_LABEL\n"
                         "T3Label=DEFAULT_LABEL\n"
                         "T4Label=DEFAULT_LABEL\n"
                         "T5Label=DEFAULT_LABEL\n"
                         "T6Label=DEFAULT_LABEL\n"
                         "TDLabel=DEFAULT_LABEL\n"
                         "FlowLabel=DEFAULT_LABEL\n"
                         "PowerLabel=DEFAULT_LABEL\n"
                         "VolumeLabel=DEFAULT_LABEL\n"
                         "EnergyLabel=DEFAULT_LABEL\n"
                         "R1Label=DEFAULT_LABEL\n"
                         "R2Label=DEFAULT_LABEL\n"
                         "R3Label=DEFAULT_LABEL\n"
                         "RErrorLabel=DEFAULT_LABEL\n"
                         "T1Color=255\n"
                         "T2Color=16711680\n"
                         "T3Color=8388863\n"
                         "T4Color=32768\n"
                         "T5Color=33023\n"
                         "T6Color=679542\n"
                         "TDColor=0\n"
                         "FlowColor=16744448\n"
                         "PowerColor=4259584\n"
                         "VolumeColor=8388736\n"
                         "EnergyColor=16711935\n"
                         "R1Color=16711680\n"
                         "R2Color=32768\n"
                         "R3Color=0\n"
                         "RErrorColor=255\n"
                         "OthersShowBars=1\n"
                         "RShowBars=0\n");
}

TEST_F(IniSettingsTest, EveryFieldSurvivesARoundTrip)
{
    // Language 7 is the highest value that reads back as it stands.
    const MainSettings main{7, u"/home/jörg/Logs 2024/"_s};
    const ChildSettings child = changedChildSettings();
    {
        // The first store is destroyed before the second is made, so nothing can carry over in
        // memory.
        TIniSettings store = makeStore();
        store.SetMainSettings(main);
        store.SetChildSettings(child);
        // Spaces at both ends of the path are kept.
        store.SetExcelPath(u" /opt/office/calc "_s);
    }
    const TIniSettings reread = makeStore();

    EXPECT_EQ(reread.GetMainSettings(), main);
    EXPECT_EQ(reread.GetChildSettings(), child);
    EXPECT_EQ(reread.GetExcelPath(), u" /opt/office/calc "_s);
}

TEST_F(IniSettingsTest, LineBreakInValueCannotInjectKeys)
{
    ChildSettings child;
    // Line breaks become spaces: this reads back as "Titel LineWidth=99  [Main]", with two spaces
    // for the two characters of \r\n.
    child.ChartTitle = u"Titel\nLineWidth=99\r\n[Main]"_s;
    makeStore().SetChildSettings(child);

    const ChildSettings reread = makeStore().GetChildSettings();
    EXPECT_EQ(reread.ChartTitle, u"Titel LineWidth=99  [Main]"_s);
    // LineWidth stays at its default 2, so the title made no key line of its own.
    EXPECT_EQ(reread.LineWidth, 2);
}

// Each case writes a hand-made file, saves one group, and compares the exact bytes: comments,
// unknown keys and other sections stay, and only the keys that were saved change.
TEST_F(IniSettingsTest, SaveKeepsWhatItDoesNotKnow)
{
    struct TCase
    {
        const char* name;
        QByteArray before;
        std::function<void(TIniSettings&)> save;
        QByteArray after;
    };
    const auto setExcelPath = [](TIniSettings& store) { store.SetExcelPath(u"/x"_s); };
    const TCase cases[] = {
        {"replaced in place, missing key added after the section's last entry",
         "; Quellix settings\n[Other]\nFoo=bar\n\n[Main]\n; language first\nLanguage=2\nUnknown=keep\n\n[Tail]\nx=1\n",
         [](TIniSettings& store) {
             // Language is replaced where it stands; LastUsedDir is added after Unknown=keep and
             // before the blank line that precedes [Tail].
             store.SetMainSettings({1, u"/data/logs/"_s});
         },
         "; Quellix settings\n[Other]\nFoo=bar\n\n[Main]\n; language first\nLanguage=1\nUnknown=keep\n"
         "LastUsedDir=/data/logs/\n\n[Tail]\nx=1\n"},
        {"missing section added at the end", "[Other]\nFoo=bar", setExcelPath,
         "[Other]\nFoo=bar\n\n[Main]\nExcelPath=/x\n"},
        {"Windows line breaks kept", "[Main]\r\nLanguage=2\r\n", setExcelPath,
         "[Main]\r\nLanguage=2\r\nExcelPath=/x\r\n"},
        {"names match regardless of case, the first of duplicates is replaced",
         "[main]\nexcelpath=old\nExcelPath=second\n", setExcelPath, "[main]\nExcelPath=/x\nExcelPath=second\n"},
        {"same key in another section untouched", "[Child]\nExcelPath=keep\n[Main]\n", setExcelPath,
         "[Child]\nExcelPath=keep\n[Main]\nExcelPath=/x\n"},
        // The added line used to follow the carriage return, which breaks no line, and both values were lost.
        {"last line ending in a carriage return alone", "[Main]\nLanguage=2\r", setExcelPath,
         "[Main]\nLanguage=2\r\nExcelPath=/x\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the file and starts a new store, so no case sees another's result.
        writeIni(c.before);
        TIniSettings store = makeStore();
        c.save(store);
        EXPECT_EQ(readIni(), c.after);
    }
}

// Encodes with a byte order mark, so the file shows its byte order as a UTF-16 file written by an
// editor does.
QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// Hand-edited files mix encodings; a save used to turn their UTF-8 into mojibake and a UTF-16 file into garbage.
TEST_F(IniSettingsTest, EveryEncodingIsReadAndUnwrittenLinesKeepTheirBytes)
{
    struct TCase
    {
        const char* name;
        QByteArray before;
        QString lastUsedDir;
        QString chartTitle;
        QByteArray after; ///< after the ExcelPath "/opt/büro/calc" was saved
    };
    const QString utf16Text =
        u"[Main]\r\nLanguage=2\r\nLastUsedDir=C:\\Jörg\\\r\n[Child]\r\nChartTitle=Grüße € \U0001F31E\r\n"_s;
    const QString utf16After =
        u"[Main]\r\nLanguage=2\r\nLastUsedDir=C:\\Jörg\\\r\nExcelPath=/opt/büro/calc\r\n[Child]\r\nChartTitle=Grüße € \U0001F31E\r\n"_s;
    // Main comes last and ends without a line break, so in the odd-byte case the new key has to go
    // in before the trailing byte 'A', which stays last.
    const QString mainLast = u"[Child]\r\nChartTitle=Süd\r\n[Main]\r\nLanguage=2\r\nLastUsedDir=C:\\Jörg\\"_s;
    // Lines the save does not touch keep their bytes; a line it adds is UTF-8 in a Windows-1252 or
    // UTF-8 file and UTF-16 in the byte order of a UTF-16 file.
    const TCase cases[] = {
        {"Windows-1252",
         "; Einstellungen f\xfcr Quellix\r\n[Main]\r\nLanguage=2\r\nLastUsedDir=C:\\Daten\\M\xfcller\\\r\n[Child]\r\n"
         "ChartTitle=Anlage \x84Nord\x93 \x80 M\xfchle\r\n",
         u"C:\\Daten\\Müller\\"_s, u"Anlage „Nord“ € Mühle"_s,
         "; Einstellungen f\xfcr Quellix\r\n[Main]\r\nLanguage=2\r\nLastUsedDir=C:\\Daten\\M\xfcller\\\r\n"
         "ExcelPath=/opt/b\xc3\xbcro/calc\r\n[Child]\r\nChartTitle=Anlage \x84Nord\x93 \x80 M\xfchle\r\n"},
        {"Windows-1252 and UTF-8 lines mixed",
         "[Main]\nLanguage=2\nLastUsedDir=/home/j\xf6rg/\n[Child]\nChartTitle=Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac\n",
         u"/home/jörg/"_s, u"Grüße €"_s,
         "[Main]\nLanguage=2\nLastUsedDir=/home/j\xf6rg/\nExcelPath=/opt/b\xc3\xbcro/calc\n[Child]\n"
         "ChartTitle=Gr\xc3\xbc\xc3\x9f"
         "e \xe2\x82\xac\n"},
        {"UTF-8 with byte order mark, last line without a break",
         "\xEF\xBB\xBF[Main]\nLanguage=2\nLastUsedDir=/home/j\xc3\xb6rg/", u"/home/jörg/"_s, QString(),
         "\xEF\xBB\xBF[Main]\nLanguage=2\nLastUsedDir=/home/j\xc3\xb6rg/\nExcelPath=/opt/b\xc3\xbcro/calc\n"},
        {"UTF-16 little-endian", utf16(utf16Text, QStringEncoder::Utf16LE), u"C:\\Jörg\\"_s, u"Grüße € \U0001F31E"_s,
         utf16(utf16After, QStringEncoder::Utf16LE)},
        {"UTF-16 big-endian", utf16(utf16Text, QStringEncoder::Utf16BE), u"C:\\Jörg\\"_s, u"Grüße € \U0001F31E"_s,
         utf16(utf16After, QStringEncoder::Utf16BE)},
        // Lines added after the odd byte used to be shifted by one, and read as garbage.
        {"UTF-16 with an odd last byte", utf16(mainLast, QStringEncoder::Utf16LE) + 'A', u"C:\\Jörg\\"_s, u"Süd"_s,
         utf16(mainLast + u"\r\nExcelPath=/opt/büro/calc\r\n"_s, QStringEncoder::Utf16LE) + 'A'},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.before);
        TIniSettings store = makeStore();
        EXPECT_EQ(store.GetMainSettings().LastUsedDir, c.lastUsedDir);
        // A case without a title in the file expects the default title.
        EXPECT_EQ(store.GetChildSettings().ChartTitle,
                  c.chartTitle.isNull() ? ChildSettings().ChartTitle : c.chartTitle);

        // Language=2 stands in every case, so this confirms the [Main] section was found in each
        // encoding.
        EXPECT_EQ(store.GetMainSettings().Language, 2);
        // Saving what was read changes nothing.
        store.SetMainSettings(store.GetMainSettings());
        EXPECT_EQ(readIni(), c.before);

        store.SetExcelPath(u"/opt/büro/calc"_s);
        // Only the ExcelPath line is new; every other byte, byte order mark included, is expected
        // as before.
        EXPECT_EQ(readIni(), c.after);
        const TIniSettings reread = makeStore();
        EXPECT_EQ(reread.GetExcelPath(), u"/opt/büro/calc"_s);
        EXPECT_EQ(reread.GetMainSettings().LastUsedDir, c.lastUsedDir);

        // A key that stands in the file, changed, reads back; the others still read as before.
        ChildSettings titled = store.GetChildSettings();
        titled.ChartTitle = u"Süd „Ost“ €"_s;
        store.SetChildSettings(titled);
        const TIniSettings retitled = makeStore();
        // The whole ChildSettings is compared, so every other child key must also read back after
        // the title line is rewritten in the file's own encoding.
        EXPECT_EQ(retitled.GetChildSettings(), titled);
        EXPECT_EQ(retitled.GetMainSettings(), reread.GetMainSettings());
        EXPECT_EQ(retitled.GetExcelPath(), u"/opt/büro/calc"_s);
    }
}

// Each case starts from the defaults, lets expect change what the file should change, and compares
// both groups in full against a fresh store.
TEST_F(IniSettingsTest, ValuesAreReadAsTheyStand)
{
    using TExpect = std::function<void(MainSettings&, ChildSettings&)>;
    struct TCase
    {
        QByteArray ini;
        TExpect expect;
    };
    const auto language = [](std::int8_t value) -> TExpect {
        return [value](MainSettings& m, ChildSettings&) { m.Language = value; };
    };
    // LineWidth defaults to 2, so each rejected value expects 2.
    const auto lineWidth = [](std::int32_t value) -> TExpect {
        return [value](MainSettings&, ChildSettings& c) { c.LineWidth = value; };
    };
    // T1Color defaults to 255, so a rejected value expects 255.
    const auto t1Color = [](std::int32_t value) -> TExpect {
        return [value](MainSettings&, ChildSettings& c) { c.T1Color = value; };
    };
    // "  \"quoted\"  " reads as quoted: spaces are trimmed, then one pair of matching quotes is
    // removed; a lone opening quote stays.
    const auto title = [](const QString& value) -> TExpect {
        return [value](MainSettings&, ChildSettings& c) { c.ChartTitle = value; };
    };
    // Used where the value is rejected, such as 0x80000000, which lies past the 32-bit maximum and
    // is not wrapped round to a negative number.
    const TExpect unchanged = [](MainSettings&, ChildSettings&) {};
    // Both ends of 32 bits are accepted; one step beyond either end is rejected.
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();

    // Language cases: 259 is 256 + 3 and keeps 3; -253 has the low byte 0x03 in two's complement
    // and also keeps 3; 4294967299 is 2^32 + 3, too large for 32 bits, so it falls back to 0. 3000
    // letters read back as 2047. Keys count regardless of case, the first of duplicates wins, and
    // keys in another section, before any section or behind ; and # are ignored.
    const TCase cases[] = {
        // Language: only the lowest 8 bits count, then anything outside 0 to 7 is 0.
        {"[Main]\nLanguage=5", language(5)},
        {"[Main]\nLanguage=259", language(3)},
        {"[Main]\nLanguage=-253", language(3)},
        {"[Main]\nLanguage=0x103", language(3)},
        {"[Main]\nLanguage=9", language(0)},
        {"[Main]\nLanguage=-1", language(0)},
        {"[Main]\nLanguage=4294967299", language(0)},
        // Integers: used unchanged whatever their size within 32 bits, else the default.
        {"[Child]\nLineWidth=0", lineWidth(0)},
        {"[Child]\nLineWidth=500", lineWidth(500)},
        {"[Child]\nLineWidth=2147483647", lineWidth(max)},
        {"[Child]\nLineWidth=-2147483648", lineWidth(min)},
        {"[Child]\nLineWidth=2147483648", unchanged},
        {"[Child]\nLineWidth=-2147483649", unchanged},
        {"[Child]\nLineWidth=99999999999999999999999", unchanged},
        {"[Child]\nLineWidth=+7", lineWidth(7)},
        {"[Child]\nLineWidth=  7  ", lineWidth(7)},
        {"[Child]\nLineWidth=abc", unchanged},
        {"[Child]\nLineWidth=12abc", unchanged},
        {"[Child]\nLineWidth=1 2", unchanged},
        {"[Child]\nLineWidth=1.5", unchanged},
        {"[Child]\nLineWidth=", unchanged},
        {"[Child]\nLineWidth=-", unchanged},
        {"[Child]\nAxisMin=200\nAxisMax=100",
         [](MainSettings&, ChildSettings& c) {
             // A minimum above the maximum is kept as it stands, neither swapped nor rejected.
             c.AxisMin = 200;
             c.AxisMax = 100;
         }},
        // Hexadecimal after "0x".
        {"[Child]\nT1Color=0xFF", t1Color(255)},
        {"[Child]\nT1Color=0Xff00", t1Color(0xFF00)},
        {"[Child]\nT1Color=0x7FFFFFFF", t1Color(max)},
        {"[Child]\nT1Color=0x80000000", unchanged},
        {"[Child]\nT1Color=0x", unchanged},
        {"[Child]\nT1Color=0xFG", unchanged},
        {"[Child]\nT1Color=-0xFF", unchanged},
        {"[Child]\nT1Color=$FF", unchanged},
        // Booleans: integers, anything but 0 is true.
        {"[Child]\nDynamicScaling=2", unchanged},
        {"[Child]\nDynamicScaling=abc", unchanged},
        {"[Child]\nDynamicScaling=0", [](MainSettings&, ChildSettings& c) { c.DynamicScaling = false; }},
        {"[Child]\nOthersShowBars=0x0", [](MainSettings&, ChildSettings& c) { c.OthersShowBars = false; }},
        {"[Child]\nRShowBars=abc", unchanged},
        {"[Child]\nRShowBars=-1", [](MainSettings&, ChildSettings& c) { c.RShowBars = true; }},
        // Strings.
        {"[Child]\nT1Label=default_label", [](MainSettings&, ChildSettings& c) { c.T1Label = u"default_label"_s; }},
        {"[Child]\nChartTitle=  \"quoted\"  ", title(u"quoted"_s)},
        {"[Child]\nChartTitle='single'", title(u"single"_s)},
        {"[Child]\nChartTitle=\"half", title(u"\"half"_s)},
        {"[Child]\nChartTitle=" + QByteArray(3000, 'a'), title(QString(2047, u'a'))},
        // Where a key counts.
        {"[child]\nlinewidth=7", lineWidth(7)},
        {"[Child]\nLineWidth=7\nLineWidth=8", lineWidth(7)},
        {"[Main]\nLineWidth=7", unchanged},
        {"LineWidth=7\n[Child]\n; LineWidth=8\n# LineWidth=9", unchanged},
    };
    for (const TCase& c : cases) {
        // Only the first 60 bytes go into the trace, since one case is 3000 bytes long.
        SCOPED_TRACE(c.ini.left(60).toStdString());
        writeIni(c.ini);
        // The same defaults a store without a file reads.
        MainSettings main{0, ProgramDir};
        ChildSettings child;
        c.expect(main, child);

        const TIniSettings store = makeStore();
        EXPECT_EQ(store.GetMainSettings(), main);
        EXPECT_EQ(store.GetChildSettings(), child);
    }
}

// Such a store used to be no store at all, and the viewer could not open a single file.
TEST_F(IniSettingsTest, AnUnusableFileLeavesAStoreThatKeepsItsValuesInMemory)
{
    // prepareBaseFolder sets up the obstacle and returns the folder the store is given; child is
    // what the store still reads from the file.
    struct TCase
    {
        const char* name;
        std::function<QString()> prepareBaseFolder;
        /// What the store still reads.
        ChildSettings child;
        // False where root's permissions let the store write all the same, so the case is skipped
        // when running as root.
        bool asRootToo = true;
    };
    // The files these cases write hold LineWidth=7, which the store still reads even though it
    // cannot save.
    ChildSettings readOnlyValues;
    readOnlyValues.LineWidth = 7;
    const TCase cases[] = {
        {"no base folder known", [] { return QString(); }, {}},
        {"base folder impossible to create",
         [this] {
             // A plain file named a-file makes a-file/config impossible to create as a folder.
             QFile file(base.filePath(u"a-file"_s));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return base.filePath(u"a-file/config"_s);
         },
         {}},
        {"file where the settings folder belongs",
         [this] {
             QFile file(folderPath());
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return base.path();
         },
         {}},
        {"folder where the file belongs",
         [this] {
             EXPECT_TRUE(QDir(base.path()).mkpath(u"Varno/Quellix.ini"_s));
             return base.path();
         },
         {}},
        // A settings file is a few kilobytes; 50 MB once took 20 s and 2.5 GB to start, and 7 s at each save.
        {"file above a megabyte",
         [this] {
             // 2 << 20 is 2,097,152 line breaks, above a megabyte, so even the LineWidth=7 before
             // them is not read and the defaults are expected.
             writeIni("[Child]\nLineWidth=7\n" + QByteArray(2 << 20, '\n'));
             return base.path();
         },
         {}},
        // Such a lock can never be taken over: every save waited for it in vain.
        {"folder where the lock belongs",
         [this] {
             writeIni("[Child]\nLineWidth=7\n");
             EXPECT_TRUE(QDir(base.path()).mkpath(u"Varno/Quellix.ini.lock"_s));
             return base.path();
         },
         readOnlyValues},
        // Root may write there all the same.
        {"read-only file",
         [this] {
             writeIni("[Child]\nLineWidth=7\n");
             QFile(iniPath()).setPermissions(QFileDevice::ReadOwner);
             return base.path();
         },
         readOnlyValues, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs root-sensitive cases only when the effective user is not root, but cleans up after
        // every case.
        if (c.asRootToo || geteuid() != 0) {
            const QString baseFolder = c.prepareBaseFolder();
            // Empty where no file exists, so the final check also proves no file appears.
            const QByteArray before = readIni();
            TIniSettings store(baseFolder, ProgramDir);
            EXPECT_FALSE(store.IsIniAccessible());
            EXPECT_EQ(store.GetMainSettings(), (MainSettings{0, ProgramDir}));
            EXPECT_EQ(store.GetChildSettings(), c.child);

            const ChildSettings child = changedChildSettings();
            store.SetChildSettings(child);
            store.SetMainSettings({2, u"/new/"_s});
            // After the failure, setting and adding still work in memory without writing the file.
            store.AddRecentFile({u"/logs/20240601.csv"_s, QString()});
            EXPECT_EQ(store.GetChildSettings(), child);
            EXPECT_EQ(store.GetMainSettings(), (MainSettings{2, u"/new/"_s}));
            EXPECT_EQ(store.GetRecentFiles().size(), 1);
            EXPECT_EQ(readIni(), before);
        }
        // Restores write permission and removes whatever stands at Varno, folder or file, so the
        // next case starts clean.
        QFile(iniPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(folderPath()).removeRecursively();
        QFile::remove(folderPath());
    }
}

// A folder made read-only: the store that runs says so at its next save, a new one reads the values and saves nothing.
TEST_F(IniSettingsTest, ReadOnlySettingsFolderIsReadAndSavingSaysItFailed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; a file in place of the folder covers this for root";
    writeIni("[Child]\nLineWidth=7\n");
    const QByteArray before = readIni();
    // Opened while the folder is still writable, so it finds the file usable.
    TIniSettings running = makeStore();
    const QFileDevice::Permissions writable = QFileInfo(folderPath()).permissions();
    // Read and execute only: the folder can be listed and its file read, but nothing in it can be
    // created or replaced.
    ASSERT_TRUE(QFile::setPermissions(folderPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const ChildSettings child = changedChildSettings();
    expectAccessFailed([&] { running.SetChildSettings(child); });
    EXPECT_FALSE(running.IsIniAccessible());
    EXPECT_EQ(running.GetChildSettings(), child);

    // Opened after the change, this store finds the file unusable at once and saves nothing
    // without raising.
    TIniSettings store = makeStore();
    EXPECT_FALSE(store.IsIniAccessible());
    EXPECT_EQ(store.GetChildSettings().LineWidth, 7);
    EXPECT_NO_THROW(store.SetChildSettings(child));
    EXPECT_NO_THROW(store.SetMainSettings({2, u"/new/"_s}));
    EXPECT_EQ(store.GetChildSettings(), child);
    EXPECT_EQ(readIni(), before);
    QFile::setPermissions(folderPath(), writable);
}

// Opening it waited for a writer without end: the viewer never showed its window.
TEST_F(IniSettingsTest, PipeInPlaceOfTheFileLeavesAnUnusableStoreWithoutBlocking)
{
    ASSERT_TRUE(QDir(base.path()).mkpath(u"Varno"_s));
    ASSERT_TRUE(MakeNamedPipe(iniPath()));
    // The whole block must finish within five seconds, so any read that waits for a writer fails
    // the test.
    ExpectDoneWithin(
        std::chrono::seconds(5),
        [&] {
            TIniSettings store = makeStore();
            EXPECT_FALSE(store.IsIniAccessible());
            EXPECT_EQ(store.GetChildSettings(), ChildSettings());
            EXPECT_NO_THROW(store.SetChildSettings(changedChildSettings()));
            // The static reader also reports failure for the pipe.
            EXPECT_FALSE(TIniSettings::ReadChildSettings(iniPath()));
        },
        iniPath());
}

TEST_F(IniSettingsTest, ALockThatCanNeverBeTakenIsToldOnceWithoutWaiting)
{
    TIniSettings store = makeStore();
    // Creates the file, so the lock taken below is the only obstacle.
    store.SetChildSettings(ChildSettings());
    const QByteArray before = readIni();
    // A folder where the lock file belongs.
    ASSERT_TRUE(QDir(base.path()).mkpath(u"Varno/Quellix.ini.lock"_s));
    // Well below the time a save waits for a lock that another copy of the program holds.
    ExpectDoneWithin(std::chrono::seconds(2), [&] {
        // Only the first save raises; the later saves and AddRecentFile stay silent.
        expectAccessFailed([&] { store.SetChildSettings(changedChildSettings()); });
        EXPECT_NO_THROW(store.SetMainSettings({2, u"/new/"_s}));
        EXPECT_NO_THROW(store.AddRecentFile({u"/logs/20240601.csv"_s, QString()}));
    });
    EXPECT_FALSE(store.IsIniAccessible());
    EXPECT_EQ(store.GetChildSettings(), changedChildSettings());
    EXPECT_EQ(readIni(), before);
}

TEST_F(IniSettingsTest, RecentFilesKeepTheNewestEightOnceEachInASectionOfTheirOwn)
{
    TIniSettings store = makeStore();
    EXPECT_TRUE(store.GetRecentFiles().isEmpty());
    QList<TRecentFile> expected;
    for (int day = 1; day <= 9; ++day) {
        // %1 fills one digit, so days 1 to 9 give 20240601 to 20240609; days 3, 6 and 9 also carry
        // a Last entry.
        const TRecentFile opened{u"/logs/2024060%1.csv"_s.arg(day), day % 3 == 0 ? u"/logs/20240630.csv"_s : QString()};
        store.AddRecentFile(opened);
        expected.prepend(opened);
    }
    // Nine were added, newest first; dropping day 1 leaves the newest eight, days 9 down to 2.
    expected.removeLast();
    // Opened again, a day moves to the top rather than standing twice.
    store.AddRecentFile(expected[4]);
    // Index 4 of [9, 8, 7, 6, 5, 4, 3, 2] is day 5, so the list becomes [5, 9, 8, 7, 6, 4, 3, 2].
    expected.move(4, 0);

    EXPECT_EQ(store.GetRecentFiles(), expected);
    EXPECT_EQ(makeStore().GetRecentFiles(), expected);
    // Day 5 heads the section, and its Last1 is empty because 5 is not a multiple of 3.
    EXPECT_TRUE(readIni().startsWith("[RecentFiles]\nFirst1=/logs/20240605.csv\nLast1=\n")) << readIni().toStdString();
}

// Saved as UTF-8 such a name came back as other bytes and named nothing. One typed on Windows in Windows-1252 that
// names nothing on this system still reads as Windows-1252.
TEST_F(IniSettingsTest, NamesInAFolderNamedInLatin1ComeBackAsTheyWereSaved)
{
    // The folder name carries the byte 0xE9, which is not valid UTF-8.
    const QByteArray folderBytes = QFile::encodeName(base.path()) + "/caf\xe9";
    ASSERT_EQ(mkdir(folderBytes.constData(), 0700), 0);
    const QString folder = PathFromSystem(folderBytes);
    const QString day = folder + u"/20240601.csv"_s;
    const QByteArray dayBytes = folderBytes + "/20240601.csv";
    const int descriptor = ::open(dayBytes.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);

    TIniSettings store = makeStore();
    store.RememberOpened(folder, TRecentFile{day, QString()});
    store.SetExcelPath(day);
    // The folder's own bytes must stand in the file, not the UTF-8 of its shown name.
    EXPECT_TRUE(readIni().contains("LastUsedDir=" + folderBytes + "\n")) << readIni().toStdString();

    const TIniSettings reread = makeStore();
    EXPECT_EQ(reread.GetMainSettings().LastUsedDir, folder);
    EXPECT_EQ(reread.GetRecentFiles(), QList<TRecentFile>{(TRecentFile{day, QString()})});
    EXPECT_EQ(reread.GetExcelPath(), day);

    // The same bytes once the folder is gone: a name typed on Windows.
    ASSERT_EQ(unlink(dayBytes.constData()), 0);
    // With the file gone the saved bytes name nothing, so they read as Windows-1252 and 0xE9 comes
    // back as é.
    EXPECT_EQ(makeStore().GetExcelPath(), base.path() + u"/café/20240601.csv"_s);
}

TEST_F(IniSettingsTest, WindowGeometryIsKeptAsItWasGiven)
{
    TIniSettings store = makeStore();
    EXPECT_TRUE(store.GetWindowGeometry().isEmpty());
    // The bytes include '=', brackets and line breaks that would end or split an INI line if they
    // were written as they are.
    const QByteArray geometry = QByteArrayLiteral("\x01\xd9\xd0\xcb\x00\x03=[]\n\r");
    store.SetWindowGeometry(geometry);
    EXPECT_EQ(makeStore().GetWindowGeometry(), geometry);
}

// A fresh account has no ~/.config: it used to mean no store at all, and no setting was ever kept.
TEST_F(IniSettingsTest, AMissingBaseFolderIsCreated)
{
    // Neither home nor .config exists under the temporary folder.
    const QString baseFolder = base.filePath(u"home/.config"_s);
    TIniSettings store(baseFolder, ProgramDir);
    store.SetMainSettings({3, u"/logs/"_s});
    // A second store reads the value, so the folder and the file were both created.
    EXPECT_EQ(TIniSettings(baseFolder, ProgramDir).GetMainSettings(), (MainSettings{3, u"/logs/"_s}));
}

TEST_F(IniSettingsTest, FailedOpenKeepsValuesInMemoryAndStopsWriting)
{
    TIniSettings store = makeStore();
    // A file where the settings folder was: no save can open the INI file, not even as root.
    ASSERT_TRUE(QDir(folderPath()).removeRecursively());
    {
        QFile blocker(folderPath());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("keep");
    }
    const ChildSettings child = changedChildSettings();

    // The first save raises the access message and marks the store inaccessible.
    expectAccessFailed([&] { store.SetChildSettings(child); });
    EXPECT_FALSE(store.IsIniAccessible());

    // Later saves keep their values in memory and no longer raise.
    EXPECT_NO_THROW(store.SetMainSettings({2, u"/new/"_s}));
    EXPECT_NO_THROW(store.SetExcelPath(u"/x"_s));
    EXPECT_EQ(store.GetChildSettings(), child);
    EXPECT_EQ(store.GetMainSettings(), (MainSettings{2, u"/new/"_s}));
    EXPECT_EQ(store.GetExcelPath(), u"/x"_s);
    QFile blocker(folderPath());
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    // The file standing where the folder belonged keeps its content.
    EXPECT_EQ(blocker.readAll(), "keep");
}

// Two viewers on one file: each save used to write back every key of its group from memory, so the other's newer
// change was reverted, and overlapping saves lost whole sections.
TEST_F(IniSettingsTest, TwoStoresOnOneFileKeepEachOthersChanges)
{
    // Spaces around '=', a comment, an unknown key and another section must all survive both
    // stores' saves.
    writeIni("; written by hand\n[Child]\nLineWidth = 3\nUnknown=keep\n\n[Other]\nx=1\n");
    TIniSettings first = makeStore();
    TIniSettings second = makeStore();

    ChildSettings titled = first.GetChildSettings();
    titled.ChartTitle = u"Süd"_s;
    first.SetChildSettings(titled);
    second.SetMainSettings({3, u"/second/"_s});
    // The reread expects Language 3 from second with LastUsedDir /first/, so this save must not
    // put back the Language first still holds.
    first.SetMainSettings({first.GetMainSettings().Language, u"/first/"_s});
    ChildSettings wider = second.GetChildSettings();
    wider.LineWidth = 4;
    second.SetChildSettings(wider);
    first.AddRecentFile({u"/first/20240601.csv"_s, QString()});
    second.AddRecentFile({u"/second/20240602.csv"_s, u"/second/20240603.csv"_s});
    first.SetWindowGeometry("first");
    second.SetExcelPath(u"/opt/calc"_s);

    const TIniSettings reread = makeStore();
    EXPECT_EQ(reread.GetMainSettings(), (MainSettings{3, u"/first/"_s}));
    EXPECT_EQ(reread.GetChildSettings().ChartTitle, u"Süd"_s);
    EXPECT_EQ(reread.GetChildSettings().LineWidth, 4);
    const QList<TRecentFile> recent = {{u"/second/20240602.csv"_s, u"/second/20240603.csv"_s},
                                       {u"/first/20240601.csv"_s, QString()}};
    EXPECT_EQ(reread.GetRecentFiles(), recent);
    // Second also sees first's entry, so adding a recent file takes in what the file already
    // holds.
    EXPECT_EQ(second.GetRecentFiles(), recent);
    EXPECT_EQ(reread.GetWindowGeometry(), "first");
    EXPECT_EQ(reread.GetExcelPath(), u"/opt/calc"_s);
    const QByteArray ini = readIni();
    // LineWidth = 3 is rewritten in place as LineWidth=4, and ChartTitle is added after
    // Unknown=keep as UTF-8.
    EXPECT_TRUE(ini.startsWith("; written by hand\n[Child]\nLineWidth=4\nUnknown=keep\nChartTitle=S\xc3\xbc"
                               "d\n"))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains("\n\n[Other]\nx=1\n\n[Main]\n")) << ini.toStdString();
}

// Without the lock, saves that overlap read the file before the other's save and write it back without it.
TEST_F(IniSettingsTest, SavesOfTwoProgramsAtOnceLoseNothing)
{
    // Each store saves this many times, interleaved with the other's saves.
    constexpr int saves = 40;
    TIniSettings titles = makeStore();
    TIniSettings paths = makeStore();
    // A second thread plays the second program, with a store of its own over the same file.
    std::thread other([&] {
        for (int i = 1; i <= saves; ++i) {
            paths.SetExcelPath(u"/opt/calc%1"_s.arg(i));
            paths.AddRecentFile({u"/logs/%1.csv"_s.arg(i), QString()});
            paths.SetMainSettings({std::int8_t(i % 8), paths.GetMainSettings().LastUsedDir});
        }
    });
    ChildSettings child;
    for (int i = 1; i <= saves; ++i) {
        child.ChartTitle = u"Title %1"_s.arg(i);
        titles.SetChildSettings(child);
        titles.SetWindowGeometry(QByteArray::number(i));
    }
    other.join();

    const TIniSettings reread = makeStore();
    EXPECT_EQ(reread.GetChildSettings(), child);
    EXPECT_EQ(reread.GetWindowGeometry(), QByteArray::number(saves));
    // 40 % 8 is 0, so the last language saved is 0.
    EXPECT_EQ(reread.GetMainSettings().Language, saves % 8);
    EXPECT_EQ(reread.GetExcelPath(), u"/opt/calc%1"_s.arg(saves));
    EXPECT_EQ(reread.GetRecentFiles(), paths.GetRecentFiles());
    // Forty files were added, so the list is full.
    EXPECT_EQ(reread.GetRecentFiles().size(), TIniSettings::MaxRecentFiles);
    // QDir::Hidden counts names starting with a dot as well; no lock or temporary file may remain
    // beside the settings file.
    EXPECT_EQ(QDir(folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Quellix.ini"_s});
}

// Makes writes to files fail beyond a few bytes, as a full disk would; applies to root as well.
class TFileSizeLimit
{
public:
    // Keeps the old limit, then ignores SIGXFSZ so a write past the limit fails with an error
    // rather than ending the process; active tells whether the lower limit took effect.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the limit and then the old signal handler.
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time when it was destroyed.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool active = false;

private:
    // The limit in force before construction, restored by the destructor.
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(IniSettingsTest, FailedWriteLeavesTheOldFileWhole)
{
    TIniSettings store = makeStore();
    store.SetChildSettings(ChildSettings());
    const QByteArray before = readIni();
    const ChildSettings child = changedChildSettings();
    {
        // The file of defaults runs to hundreds of bytes, so a 64-byte limit makes the save fail
        // partway.
        const TFileSizeLimit limit(64);
        ASSERT_TRUE(limit.active);
        expectAccessFailed([&] { store.SetChildSettings(child); });
    }
    EXPECT_EQ(readIni(), before);
    // Nothing is left beside the file: neither a lock nor a partly written copy.
    EXPECT_EQ(QDir(folderPath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Quellix.ini"_s});
    // Unlike a file that cannot be opened, a failed write leaves the store usable.
    EXPECT_TRUE(store.IsIniAccessible());

    // Once the limit is lifted, the next save writes every value.
    store.SetChildSettings(child);
    EXPECT_EQ(makeStore().GetChildSettings(), child);
}

} // namespace
