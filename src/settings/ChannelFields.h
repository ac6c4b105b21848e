// The record's label and colour field of each channel, found by the channel's name: the record keeps them in an
// order of its own.
#pragma once

#include "Settings.h"
#include "TextTable.h"

#include <QStringView>

#include <array>
#include <cstdint>

struct TChannelFields
{
    QStringView Name;
    QString ChildSettings::*Label;
    std::int32_t ChildSettings::*Color;
    TTextEntry DefaultName;
};

/// The fifteen channels in the order windows and the settings dialog list them: T1 to TD, Flow, Power, Volume,
/// Energy, R1 to RError.
extern const std::array<TChannelFields, 15> ChannelFields;

/// The label as shown: "DEFAULT_LABEL" stands for the channel's name in the current language.
QString LabelForDisplay(const QString& label, TTextEntry defaultName);
