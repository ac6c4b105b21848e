// The two settings records: application-wide values and the values every analysis window starts with.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

/// Label value that stands for the channel's name in the current language.
inline constexpr QStringView DefaultLabel = u"DEFAULT_LABEL";

/// A day as opened, or a range from its first to its last file; Last is empty for a day.
struct TRecentFile
{
    QString First;
    QString Last;

    bool operator==(const TRecentFile&) const = default;
};

/// Application-wide settings.
struct MainSettings
{
    std::int8_t Language = 0; ///< language code 0 to 7; 0 = none chosen yet
    QString LastUsedDir;      ///< folder log files were last opened from, with a trailing '/'

    bool operator==(const MainSettings&) const = default;
};

/// Settings of an analysis window. Colours hold red in the lowest byte, then green, then blue.
/// Labels and colours follow this record's own channel order (Volume before Power); address them by name.
struct ChildSettings
{
    QString ChartTitle;
    std::int32_t LineWidth = 2;
    std::int32_t AxisMin = -10;
    std::int32_t AxisMax = 120;
    bool DynamicScaling = true;

    QString T1Label = DefaultLabel.toString();
    QString T2Label = DefaultLabel.toString();
    QString T3Label = DefaultLabel.toString();
    QString T4Label = DefaultLabel.toString();
    QString T5Label = DefaultLabel.toString();
    QString T6Label = DefaultLabel.toString();
    QString TDLabel = DefaultLabel.toString();
    QString FlowLabel = DefaultLabel.toString();
    QString VolumeLabel = DefaultLabel.toString();
    QString PowerLabel = DefaultLabel.toString();
    QString EnergyLabel = DefaultLabel.toString();
    QString R1Label = DefaultLabel.toString();
    QString R2Label = DefaultLabel.toString();
    QString R3Label = DefaultLabel.toString();
    QString RErrorLabel = DefaultLabel.toString();

    std::int32_t T1Color = 255;
    std::int32_t T2Color = 16711680;
    std::int32_t T3Color = 8388863;
    std::int32_t T4Color = 32768;
    std::int32_t T5Color = 33023;
    std::int32_t T6Color = 679542;
    std::int32_t TDColor = 0;
    std::int32_t FlowColor = 16744448;
    std::int32_t VolumeColor = 8388736;
    std::int32_t PowerColor = 4259584;
    std::int32_t EnergyColor = 16711935;
    std::int32_t R1Color = 16711680;
    std::int32_t R2Color = 32768;
    std::int32_t R3Color = 0;
    std::int32_t RErrorColor = 255;

    bool OthersShowBars = true;
    bool RShowBars = false;

    bool operator==(const ChildSettings&) const = default;
};
