#include "IniSettings.h"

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

// The keys of the Child section that a window's settings record holds.
void readChildValues(const TIniFile& ini, ChildSettings& v)
{
    v.ChartTitle = ini.ReadString(ChildSection, u"ChartTitle", v.ChartTitle);
    v.LineWidth = ini.ReadInteger(ChildSection, u"LineWidth", v.LineWidth);
    v.AxisMin = ini.ReadInteger(ChildSection, u"AxisMin", v.AxisMin);
    v.AxisMax = ini.ReadInteger(ChildSection, u"AxisMax", v.AxisMax);
    v.DynamicScaling = ini.ReadBool(ChildSection, u"DynamicScaling", v.DynamicScaling);
    v.T1Label = ini.ReadString(ChildSection, u"T1Label", v.T1Label);
    v.T2Label = ini.ReadString(ChildSection, u"T2Label", v.T2Label);
    v.T3Label = ini.ReadString(ChildSection, u"T3Label", v.T3Label);
    v.T4Label = ini.ReadString(ChildSection, u"T4Label", v.T4Label);
    v.T5Label = ini.ReadString(ChildSection, u"T5Label", v.T5Label);
    v.T6Label = ini.ReadString(ChildSection, u"T6Label", v.T6Label);
    v.TDLabel = ini.ReadString(ChildSection, u"TDLabel", v.TDLabel);
    v.FlowLabel = ini.ReadString(ChildSection, u"FlowLabel", v.FlowLabel);
    v.VolumeLabel = ini.ReadString(ChildSection, u"VolumeLabel", v.VolumeLabel);
    v.PowerLabel = ini.ReadString(ChildSection, u"PowerLabel", v.PowerLabel);
    v.EnergyLabel = ini.ReadString(ChildSection, u"EnergyLabel", v.EnergyLabel);
    v.R1Label = ini.ReadString(ChildSection, u"R1Label", v.R1Label);
    v.R2Label = ini.ReadString(ChildSection, u"R2Label", v.R2Label);
    v.R3Label = ini.ReadString(ChildSection, u"R3Label", v.R3Label);
    v.RErrorLabel = ini.ReadString(ChildSection, u"RErrorLabel", v.RErrorLabel);
    v.T1Color = ini.ReadInteger(ChildSection, u"T1Color", v.T1Color);
    v.T2Color = ini.ReadInteger(ChildSection, u"T2Color", v.T2Color);
    v.T3Color = ini.ReadInteger(ChildSection, u"T3Color", v.T3Color);
    v.T4Color = ini.ReadInteger(ChildSection, u"T4Color", v.T4Color);
    v.T5Color = ini.ReadInteger(ChildSection, u"T5Color", v.T5Color);
    v.T6Color = ini.ReadInteger(ChildSection, u"T6Color", v.T6Color);
    v.TDColor = ini.ReadInteger(ChildSection, u"TDColor", v.TDColor);
    v.FlowColor = ini.ReadInteger(ChildSection, u"FlowColor", v.FlowColor);
    v.VolumeColor = ini.ReadInteger(ChildSection, u"VolumeColor", v.VolumeColor);
    v.PowerColor = ini.ReadInteger(ChildSection, u"PowerColor", v.PowerColor);
    v.EnergyColor = ini.ReadInteger(ChildSection, u"EnergyColor", v.EnergyColor);
    v.R1Color = ini.ReadInteger(ChildSection, u"R1Color", v.R1Color);
    v.R2Color = ini.ReadInteger(ChildSection, u"R2Color", v.R2Color);
    v.R3Color = ini.ReadInteger(ChildSection, u"R3Color", v.R3Color);
    v.RErrorColor = ini.ReadInteger(ChildSection, u"RErrorColor", v.RErrorColor);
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
    // This key order (Power before Volume) is the one a new section gets.
    saveToIni([&](TIniFile& ini) {
        ini.WriteString(ChildSection, u"ChartTitle", v.ChartTitle);
        ini.WriteInteger(ChildSection, u"LineWidth", v.LineWidth);
        ini.WriteInteger(ChildSection, u"AxisMin", v.AxisMin);
        ini.WriteInteger(ChildSection, u"AxisMax", v.AxisMax);
        ini.WriteBool(ChildSection, u"DynamicScaling", v.DynamicScaling);
        ini.WriteString(ChildSection, u"T1Label", v.T1Label);
        ini.WriteString(ChildSection, u"T2Label", v.T2Label);
        ini.WriteString(ChildSection, u"T3Label", v.T3Label);
        ini.WriteString(ChildSection, u"T4Label", v.T4Label);
        ini.WriteString(ChildSection, u"T5Label", v.T5Label);
        ini.WriteString(ChildSection, u"T6Label", v.T6Label);
        ini.WriteString(ChildSection, u"TDLabel", v.TDLabel);
        ini.WriteString(ChildSection, u"FlowLabel", v.FlowLabel);
        ini.WriteString(ChildSection, u"PowerLabel", v.PowerLabel);
        ini.WriteString(ChildSection, u"VolumeLabel", v.VolumeLabel);
        ini.WriteString(ChildSection, u"EnergyLabel", v.EnergyLabel);
        ini.WriteString(ChildSection, u"R1Label", v.R1Label);
        ini.WriteString(ChildSection, u"R2Label", v.R2Label);
        ini.WriteString(ChildSection, u"R3Label", v.R3Label);
        ini.WriteString(ChildSection, u"RErrorLabel", v.RErrorLabel);
        ini.WriteInteger(ChildSection, u"T1Color", v.T1Color);
        ini.WriteInteger(ChildSection, u"T2Color", v.T2Color);
        ini.WriteInteger(ChildSection, u"T3Color", v.T3Color);
        ini.WriteInteger(ChildSection, u"T4Color", v.T4Color);
        ini.WriteInteger(ChildSection, u"T5Color", v.T5Color);
        ini.WriteInteger(ChildSection, u"T6Color", v.T6Color);
        ini.WriteInteger(ChildSection, u"TDColor", v.TDColor);
        ini.WriteInteger(ChildSection, u"FlowColor", v.FlowColor);
        ini.WriteInteger(ChildSection, u"PowerColor", v.PowerColor);
        ini.WriteInteger(ChildSection, u"VolumeColor", v.VolumeColor);
        ini.WriteInteger(ChildSection, u"EnergyColor", v.EnergyColor);
        ini.WriteInteger(ChildSection, u"R1Color", v.R1Color);
        ini.WriteInteger(ChildSection, u"R2Color", v.R2Color);
        ini.WriteInteger(ChildSection, u"R3Color", v.R3Color);
        ini.WriteInteger(ChildSection, u"RErrorColor", v.RErrorColor);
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
    const QDir base(baseFolder);
    const QString folder = base.filePath(SettingsFolderName);
    // One level only: a missing base folder is a fault of the system, not ours to repair.
    if (!QFileInfo(folder).isDir() && !base.mkdir(SettingsFolderName)) {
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
    throw TError(GetText(TxtMsgIniAccessFailed));
}
