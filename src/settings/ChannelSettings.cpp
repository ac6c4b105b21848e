/*
 * Reaches a window's label and colour fields of each channel through a table of member pointers
 * indexed by TChannel, so callers loop over channels instead of naming fields. The non-const
 * overloads return references for writing in place; ChannelTitle joins a stored label with the
 * channel's default name in a given language.
 */
#include "ChannelSettings.h"

#include <array>

namespace {

// Local to this file, so it does not clash with the TChannelFields of ChannelFields.h.
struct TChannelFields
{
    QString ChildSettings::*Label;
    std::int32_t ChildSettings::*Colour;
};

// Indexed by TChannel; the record keeps its fields in an order of its own.
constexpr std::array<TChannelFields, ChannelCount> fields = {{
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

} // namespace

// The channel must be below ChannelCount: fields is indexed without a check.
const QString& LabelOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fields[channel].Label;
}

// A reference into settings, so a value read from a file can be assigned straight to the field.
QString& LabelOf(ChildSettings& settings, TChannel channel)
{
    return settings.*fields[channel].Label;
}

// By value, since the colour is a plain integer.
std::int32_t ColourOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fields[channel].Colour;
}

// A reference, written in place as the label is.
std::int32_t& ColourOf(ChildSettings& settings, TChannel channel)
{
    return settings.*fields[channel].Colour;
}

QString LabelForDisplay(const QString& label, TTextEntry defaultName, const TLanguage& language)
{
    return label == DefaultLabel ? language.Text(defaultName) : label;
}

QString ChannelTitle(const ChildSettings& settings, TChannel channel, const TLanguage& language)
{
    // ChannelTable is indexed by the same channel as fields, so the stored label and its default
    // name belong to one channel.
    return LabelForDisplay(LabelOf(settings, channel), ChannelTable[channel].DefaultName, language);
}
