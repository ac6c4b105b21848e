#include "IniSettings.h"

#include "ChannelSettings.h"
#include "Error.h"
#include "IniFile.h"
#include "RegularFile.h"
#include "SettingsFolder.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <optional>
#include <type_traits>
#include <utility>

namespace {

const QString MainSection = QStringLiteral("Main");
const QString ChildSection = QStringLiteral("Child");
const QString SettingsFolderName = OrganisationName;
const QString IniFileName = ApplicationName + QStringLiteral(".ini");

// Settings files are a few kilobytes; a larger one is no settings file, and reading it would stall the program.
constexpr qint64 MaxSettingsFileSize = 1024 * 1024;

// A missing file reads as empty; nothing when it exists but cannot be read, is no regular file or is far too large.
std::optional<QByteArray> readFileContent(const QString& path)
{
    QFile file;
    const TOpening opening = OpenRegularFile(path, file);
    if (opening == TOpening::Missing)
        return QByteArray();
    if (opening != TOpening::Opened || file.size() > MaxSettingsFileSize)
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

// Sections of their own, unknown to the program's first versions: a file stays readable for them.
const QString RecentSection = QStringLiteral("RecentFiles");
const QString WindowSection = QStringLiteral("MainWindow");

// How long a save waits for another copy of the program to finish its own.
constexpr int LockWaitMs = 5000;

// "First1", "Last1" to "First8", "Last8".
QString recentKey(QStringView name, int entry)
{
    return name.toString() + QString::number(entry);
}

// Keys named as the record's fields: "T1Label", "T1Color".
QString labelKey(TChannel channel)
{
    return ChannelName(channel) + QStringLiteral("Label");
}

QString colourKey(TChannel channel)
{
    return ChannelName(channel) + QStringLiteral("Color");
}

// The keys of the Child section that a window's settings record holds.
void readChildValues(const TIniFile& ini, ChildSettings& v)
{
    v.ChartTitle = ini.ReadString(ChildSection, u"ChartTitle", v.ChartTitle);
    v.LineWidth = ini.ReadInteger(ChildSection, u"LineWidth", v.LineWidth);
    v.AxisMin = ini.ReadInteger(ChildSection, u"AxisMin", v.AxisMin);
    v.AxisMax = ini.ReadInteger(ChildSection, u"AxisMax", v.AxisMax);
    v.DynamicScaling = ini.ReadBool(ChildSection, u"DynamicScaling", v.DynamicScaling);
    for (TChannel channel : ChannelDisplayOrder) {
        LabelOf(v, channel) = ini.ReadString(ChildSection, labelKey(channel), LabelOf(v, channel));
        ColourOf(v, channel) = ini.ReadInteger(ChildSection, colourKey(channel), ColourOf(v, channel));
    }
    v.OthersShowBars = ini.ReadBool(ChildSection, u"OthersShowBars", v.OthersShowBars);
    v.RShowBars = ini.ReadBool(ChildSection, u"RShowBars", v.RShowBars);
}

QList<TRecentFile> readRecentFiles(const TIniFile& ini)
{
    QList<TRecentFile> files;
    for (int entry = 1; entry <= TIniSettings::MaxRecentFiles; ++entry) {
        const TRecentFile recent{ini.ReadPath(RecentSection, recentKey(u"First", entry), QString()),
                                 ini.ReadPath(RecentSection, recentKey(u"Last", entry), QString())};
        if (!recent.First.isEmpty())
            files.append(recent);
    }
    return files;
}

QList<TRecentFile> withFirst(QList<TRecentFile> files, const TRecentFile& opened)
{
    files.removeAll(opened);
    files.prepend(opened);
    return files.mid(0, TIniSettings::MaxRecentFiles);
}

// Copies of the program that save take turns through this file beside the settings file.
QString lockPathOf(const QString& iniPath)
{
    return iniPath + QStringLiteral(".lock");
}

// Whether a save could replace the file: the lock and the new file are made beside it. Something other than a file
// where the lock goes (a folder of that name, say) could never be taken over: every save would wait for it in vain.
bool canBeSaved(const QString& iniPath)
{
    const QFileInfo file(iniPath);
    const QFileInfo folder(file.absolutePath());
    const QFileInfo lock(lockPathOf(iniPath));
    return folder.isDir() && folder.isWritable() && (!file.exists() || (file.isFile() && file.isWritable())) &&
           (!lock.exists() || lock.isFile());
}

// Writes the keys of one section whose values this store changed since it last read or wrote them, and those the
// file lacks, so that a section written for the first time holds them all. A key left alone keeps what another copy
// of the program may have written meanwhile.
class TChangedKeys
{
public:
    TChangedKeys(TIniFile& ini, QStringView section) : ini(ini), section(section) {}

    template <typename T> void Write(QStringView key, const T& saved, const T& value)
    {
        if (saved == value && ini.HasKey(section, key))
            return;
        if constexpr (std::is_same_v<T, bool>)
            ini.WriteBool(section, key, value);
        else if constexpr (std::is_integral_v<T>)
            ini.WriteInteger(section, key, value);
        else
            ini.WriteString(section, key, value);
    }

private:
    TIniFile& ini;
    QStringView section;
};

} // namespace

std::unique_ptr<TIniSettings> TIniSettings::CreateForUser()
{
    return std::make_unique<TIniSettings>(UserSettingsBaseFolder(), UserHomeFolder());
}

QString TIniSettings::UserIniPath()
{
    const QString base = UserSettingsBaseFolder();
    return base.isEmpty() ? QString() : QDir(base).filePath(SettingsFolderName + u'/' + IniFileName);
}

std::optional<ChildSettings> TIniSettings::ReadChildSettings(const QString& iniPath)
{
    const std::optional<QByteArray> content = readFileContent(iniPath);
    if (!content)
        return std::nullopt;
    const TIniFile ini(*content);
    if (!ini.HasSection(ChildSection))
        return std::nullopt;
    ChildSettings settings;
    readChildValues(ini, settings);
    return settings;
}

TIniSettings::TIniSettings(const QString& baseFolder, const QString& startFolder)
{
    MainValues.LastUsedDir = startFolder;
    LocateIniFile(baseFolder);
    LoadFromIni();
    Saved = {MainValues, ChildValues, ExcelPath, WindowGeometry};
}

void TIniSettings::SetMainSettings(const MainSettings& values)
{
    MainValues = values;
    if (saveToIni([&](TIniFile& ini) { writeMainKeys(ini); }))
        Saved.Main = MainValues;
}

void TIniSettings::RememberOpened(const QString& lastUsedDir, const std::optional<TRecentFile>& opened)
{
    MainValues.LastUsedDir = lastUsedDir;
    if (opened)
        RecentFiles = withFirst(RecentFiles, *opened);
    const bool saved = saveToIni([&](TIniFile& ini) {
        writeMainKeys(ini);
        if (opened)
            writeRecentFiles(ini, *opened);
    });
    if (saved)
        Saved.Main = MainValues;
}

void TIniSettings::writeMainKeys(TIniFile& ini) const
{
    TChangedKeys keys(ini, MainSection);
    keys.Write(u"Language", Saved.Main.Language, MainValues.Language);
    keys.Write(u"LastUsedDir", Saved.Main.LastUsedDir, MainValues.LastUsedDir);
}

void TIniSettings::SetChildSettings(const ChildSettings& values)
{
    ChildValues = values;
    const ChildSettings& v = ChildValues;
    const ChildSettings& before = Saved.Child;
    // This key order (Power before Volume, as the windows list them) is the one a new section gets.
    const bool saved = saveToIni([&](TIniFile& ini) {
        TChangedKeys keys(ini, ChildSection);
        keys.Write(u"ChartTitle", before.ChartTitle, v.ChartTitle);
        keys.Write(u"LineWidth", before.LineWidth, v.LineWidth);
        keys.Write(u"AxisMin", before.AxisMin, v.AxisMin);
        keys.Write(u"AxisMax", before.AxisMax, v.AxisMax);
        keys.Write(u"DynamicScaling", before.DynamicScaling, v.DynamicScaling);
        for (TChannel channel : ChannelDisplayOrder)
            keys.Write(labelKey(channel), LabelOf(before, channel), LabelOf(v, channel));
        for (TChannel channel : ChannelDisplayOrder)
            keys.Write(colourKey(channel), ColourOf(before, channel), ColourOf(v, channel));
        keys.Write(u"OthersShowBars", before.OthersShowBars, v.OthersShowBars);
        keys.Write(u"RShowBars", before.RShowBars, v.RShowBars);
    });
    if (saved)
        Saved.Child = ChildValues;
}

void TIniSettings::SetExcelPath(const QString& path)
{
    ExcelPath = path;
    if (saveToIni(
            [&](TIniFile& ini) { TChangedKeys(ini, MainSection).Write(u"ExcelPath", Saved.ExcelPath, ExcelPath); }))
        Saved.ExcelPath = ExcelPath;
}

void TIniSettings::LocateIniFile(const QString& baseFolder)
{
    const QString folder = QDir(baseFolder).filePath(SettingsFolderName);
    // The base folder too: a fresh account has no ~/.config until a program makes it.
    if (baseFolder.isEmpty() || (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)))
        IniAccessible = false;
    else
        IniPath = folder + u'/' + IniFileName;
}

void TIniSettings::LoadFromIni()
{
    const std::optional<QByteArray> content = IniAccessible ? readFileContent(IniPath) : std::nullopt;
    if (!content) {
        IniAccessible = false;
        return;
    }
    // A file that can be read but not replaced still gives its values; only saving is off then.
    IniAccessible = canBeSaved(IniPath);
    const TIniFile ini(*content);

    ExcelPath = ini.ReadPath(MainSection, u"ExcelPath", ExcelPath);
    MainValues.LastUsedDir = ini.ReadPath(MainSection, u"LastUsedDir", MainValues.LastUsedDir);
    // Only the lowest 8 bits count, as in the field.
    const auto language = static_cast<std::int8_t>(ini.ReadInteger(MainSection, u"Language", 0));
    MainValues.Language = language >= 0 && language <= 7 ? language : 0;

    readChildValues(ini, ChildValues);
    RecentFiles = readRecentFiles(ini);
    WindowGeometry = QByteArray::fromBase64(ini.ReadString(WindowSection, u"Geometry", QString()).toLatin1());
}

void TIniSettings::AddRecentFile(const TRecentFile& opened)
{
    RecentFiles = withFirst(RecentFiles, opened);
    saveToIni([&](TIniFile& ini) { writeRecentFiles(ini, opened); });
}

void TIniSettings::writeRecentFiles(TIniFile& ini, const TRecentFile& opened)
{
    RecentFiles = withFirst(readRecentFiles(ini), opened);
    // Every slot, so that an entry that moved up leaves no copy behind.
    TChangedKeys keys(ini, RecentSection);
    for (int entry = 1; entry <= MaxRecentFiles; ++entry) {
        const TRecentFile recent = RecentFiles.value(entry - 1);
        for (const auto& [name, value] : {std::pair{u"First", recent.First}, std::pair{u"Last", recent.Last}}) {
            const QString key = recentKey(name, entry);
            keys.Write(key, ini.ReadPath(RecentSection, key, QString()), value);
        }
    }
}

void TIniSettings::SetWindowGeometry(const QByteArray& geometry)
{
    WindowGeometry = geometry;
    const bool saved = saveToIni([&](TIniFile& ini) {
        TChangedKeys(ini, WindowSection)
            .Write(u"Geometry", QString::fromLatin1(Saved.WindowGeometry.toBase64()),
                   QString::fromLatin1(WindowGeometry.toBase64()));
    });
    if (saved)
        Saved.WindowGeometry = WindowGeometry;
}

// Another copy of the program may save at the same time: under the lock the file is read as it is now, so that only
// this store's changes go into it. It is replaced as a whole, so that neither a failed write nor a killed program
// leaves a truncated file behind; a killed program's lock is taken over.
template <typename TWrite> bool TIniSettings::saveToIni(TWrite writeKeys)
{
    if (!IniAccessible)
        return false;
    // What can never be saved is said once, at once, and not waited for again.
    if (!canBeSaved(IniPath)) {
        IniAccessible = false;
        raiseAccessFailed();
    }
    QLockFile lock(lockPathOf(IniPath));
    // Held by another copy for too long, or a full disk, fails this save only.
    if (!lock.tryLock(LockWaitMs))
        raiseAccessFailed();
    const std::optional<QByteArray> content = readFileContent(IniPath);
    if (!content) {
        IniAccessible = false;
        raiseAccessFailed();
    }
    TIniFile ini(*content);
    writeKeys(ini);
    const QByteArray text = ini.ToBytes();
    if (text == *content)
        return true;
    QSaveFile file(IniPath);
    if (!file.open(QIODevice::WriteOnly)) {
        IniAccessible = false;
        raiseAccessFailed();
    }
    // commit() does not report a write buffer that failed to flush (a full disk), so flush first.
    if (file.write(text) != text.size() || !file.flush() || !file.commit())
        raiseAccessFailed();
    return true;
}

void TIniSettings::raiseAccessFailed()
{
    throw TError(TxtMsgIniAccessFailed);
}
