#include "IniSettings.h"

#include "Channel.h"
#include "Error.h"
#include "IniFile.h"
#include "SettingsFolder.h"
#include "TextTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace {

const QString MainSection = QStringLiteral("Main");
const QString ChildSection = QStringLiteral("Child");
const QString SettingsFolderName = QStringLiteral("Varno");
const QString IniFileName = QStringLiteral("Quellix.ini");

// A missing file reads as empty; nothing when it exists but cannot be read.
std::optional<QByteArray> readFileContent(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

// Sections of their own, unknown to the program's first versions: a file stays readable for them.
const QString RecentSection = QStringLiteral("RecentFiles");
const QString WindowSection = QStringLiteral("MainWindow");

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

} // namespace

std::unique_ptr<TIniSettings> TIniSettings::CreateForUser()
{
    return std::make_unique<TIniSettings>(UserSettingsBaseFolder(), ProgramFolder());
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
    ChildSettings settings;
    readChildValues(TIniFile(*content), settings);
    return settings;
}

TIniSettings::TIniSettings(const QString& baseFolder, const QString& programFolder)
{
    MainValues.LastUsedDir = programFolder;
    LocateIniFile(baseFolder);
    LoadFromIni();
}

void TIniSettings::SetMainSettings(const MainSettings& values)
{
    MainValues = values;
    saveToIni([&](TIniFile& ini) {
        ini.WriteInteger(MainSection, u"Language", MainValues.Language);
        ini.WriteString(MainSection, u"LastUsedDir", MainValues.LastUsedDir);
    });
}

void TIniSettings::SetChildSettings(const ChildSettings& values)
{
    ChildValues = values;
    const ChildSettings& v = ChildValues;
    // This key order (Power before Volume, as the windows list them) is the one a new section gets.
    saveToIni([&](TIniFile& ini) {
        ini.WriteString(ChildSection, u"ChartTitle", v.ChartTitle);
        ini.WriteInteger(ChildSection, u"LineWidth", v.LineWidth);
        ini.WriteInteger(ChildSection, u"AxisMin", v.AxisMin);
        ini.WriteInteger(ChildSection, u"AxisMax", v.AxisMax);
        ini.WriteBool(ChildSection, u"DynamicScaling", v.DynamicScaling);
        for (TChannel channel : ChannelDisplayOrder)
            ini.WriteString(ChildSection, labelKey(channel), LabelOf(v, channel));
        for (TChannel channel : ChannelDisplayOrder)
            ini.WriteInteger(ChildSection, colourKey(channel), ColourOf(v, channel));
        ini.WriteBool(ChildSection, u"OthersShowBars", v.OthersShowBars);
        ini.WriteBool(ChildSection, u"RShowBars", v.RShowBars);
    });
}

void TIniSettings::SetExcelPath(const QString& path)
{
    ExcelPath = path;
    saveToIni([&](TIniFile& ini) { ini.WriteString(MainSection, u"ExcelPath", ExcelPath); });
}

void TIniSettings::LocateIniFile(const QString& baseFolder)
{
    if (baseFolder.isEmpty())
        raiseAccessFailed();
    const QString folder = QDir(baseFolder).filePath(SettingsFolderName);
    // The base folder too: a fresh account has no ~/.config until a program makes it.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        IniAccessible = false;
        raiseAccessFailed();
    }
    IniPath = folder + u'/' + IniFileName;
}

void TIniSettings::LoadFromIni()
{
    const std::optional<QByteArray> content = readFileContent(IniPath);
    if (!content)
        raiseAccessFailed();
    const TIniFile ini(*content);

    ExcelPath = ini.ReadString(MainSection, u"ExcelPath", ExcelPath);
    MainValues.LastUsedDir = ini.ReadString(MainSection, u"LastUsedDir", MainValues.LastUsedDir);
    // Only the lowest 8 bits count, as in the field.
    const auto language = static_cast<std::int8_t>(ini.ReadInteger(MainSection, u"Language", 0));
    MainValues.Language = language >= 0 && language <= 7 ? language : 0;

    readChildValues(ini, ChildValues);
    for (int entry = 1; entry <= MaxRecentFiles; ++entry) {
        const TRecentFile recent{ini.ReadString(RecentSection, recentKey(u"First", entry), QString()),
                                 ini.ReadString(RecentSection, recentKey(u"Last", entry), QString())};
        if (!recent.First.isEmpty())
            RecentFiles.append(recent);
    }
    WindowGeometry = QByteArray::fromBase64(ini.ReadString(WindowSection, u"Geometry", QString()).toLatin1());
}

void TIniSettings::AddRecentFile(const TRecentFile& opened)
{
    RecentFiles.removeAll(opened);
    RecentFiles.prepend(opened);
    RecentFiles = RecentFiles.mid(0, MaxRecentFiles);
    saveToIni([&](TIniFile& ini) {
        // Every slot, so that an entry that moved up leaves no copy behind.
        for (int entry = 1; entry <= MaxRecentFiles; ++entry) {
            const TRecentFile recent = RecentFiles.value(entry - 1);
            ini.WriteString(RecentSection, recentKey(u"First", entry), recent.First);
            ini.WriteString(RecentSection, recentKey(u"Last", entry), recent.Last);
        }
    });
}

void TIniSettings::SetWindowGeometry(const QByteArray& geometry)
{
    WindowGeometry = geometry;
    saveToIni([&](TIniFile& ini) {
        ini.WriteString(WindowSection, u"Geometry", QString::fromLatin1(WindowGeometry.toBase64()));
    });
}

// The file is read afresh, so keys written by others since the start stay, and replaced as a whole, so that
// neither a failed write nor a killed program leaves a truncated file behind.
template <typename TWrite> void TIniSettings::saveToIni(TWrite writeKeys)
{
    if (!IniAccessible)
        return;
    QSaveFile file(IniPath);
    const std::optional<QByteArray> content = readFileContent(IniPath);
    if (!content || !file.open(QIODevice::WriteOnly)) {
        IniAccessible = false;
        raiseAccessFailed();
    }
    TIniFile ini(*content);
    writeKeys(ini);
    const QByteArray text = ini.ToUtf8();
    // commit() does not report a write buffer that failed to flush (a full disk), so flush first.
    if (file.write(text) != text.size() || !file.flush() || !file.commit())
        raiseAccessFailed();
}

void TIniSettings::raiseAccessFailed()
{
    throw TError(TxtMsgIniAccessFailed);
}
