#include "ChannelSettings.h"

#include <array>

namespace {

struct Fields
{
    QString ChildSettings::*label;
    std::int32_t ChildSettings::*colour;
};

const Fields& fieldsOf(TChannel channel)
{
    static const std::array<Fields, ChannelCount> fields = {{
        {&ChildSettings::T1Label, &ChildSettings::T1Color},
        {&ChildSettings::T2Label, &ChildSettings::T2Color},
        {&ChildSettings::T3Label, &ChildSettings::T3Color},
        {&ChildSettings::T4Label, &ChildSettings::T4Color},
        {&ChildSettings::T5Label, &ChildSettings::T5Color},
        {&ChildSettings::T6Label, &ChildSettings::T6Color},
        {&ChildSettings::TDLabel, &ChildSettings::TDColor},
        {&ChildSettings::FlowLabel, &ChildSettings::FlowColor},
        {&ChildSettings::PowerLabel, &ChildSettings::PowerColor},
        {&ChildSettings::R1Label, &ChildSettings::R1Color},
        {&ChildSettings::R2Label, &ChildSettings::R2Color},
        {&ChildSettings::R3Label, &ChildSettings::R3Color},
        {&ChildSettings::RErrorLabel, &ChildSettings::RErrorColor},
        {&ChildSettings::VolumeLabel, &ChildSettings::VolumeColor},
        {&ChildSettings::EnergyLabel, &ChildSettings::EnergyColor},
    }};
    return fields[channel];
}

} // namespace

const QString& LabelOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).label;
}

QString& LabelOf(ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).label;
}

std::int32_t ColourOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).colour;
}

std::int32_t& ColourOf(ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).colour;
}

QString ChannelTitle(const ChildSettings& settings, TChannel channel)
{
    const QString& label = LabelOf(settings, channel);
    return label == DefaultLabel ? GetText(ChannelTextEntry(channel)) : label;
}
