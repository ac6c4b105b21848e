/*
 * Pairs each of the fifteen channels, in listing order, with its name, the member pointers of its
 * label and colour fields in ChildSettings and its default text entry, so one loop over the table
 * reaches every channel's fields in any record.
 */
#include "ChannelFields.h"

// Member pointers hold no object, so this one table serves every ChildSettings record.
const std::array<TChannelFields, 15> ChannelFields = {{
    {u"T1", &ChildSettings::T1Label, &ChildSettings::T1Color, TxtSensorT1},
    {u"T2", &ChildSettings::T2Label, &ChildSettings::T2Color, TxtSensorT2},
    {u"T3", &ChildSettings::T3Label, &ChildSettings::T3Color, TxtSensorT3},
    {u"T4", &ChildSettings::T4Label, &ChildSettings::T4Color, TxtSensorT4},
    {u"T5", &ChildSettings::T5Label, &ChildSettings::T5Color, TxtSensorT5},
    {u"T6", &ChildSettings::T6Label, &ChildSettings::T6Color, TxtSensorT6},
    {u"TD", &ChildSettings::TDLabel, &ChildSettings::TDColor, TxtSensorTD},
    {u"Flow", &ChildSettings::FlowLabel, &ChildSettings::FlowColor, TxtFlow},
    {u"Power", &ChildSettings::PowerLabel, &ChildSettings::PowerColor, TxtPower},
    {u"Volume", &ChildSettings::VolumeLabel, &ChildSettings::VolumeColor, TxtVolume},
    {u"Energy", &ChildSettings::EnergyLabel, &ChildSettings::EnergyColor, TxtEnergy},
    {u"R1", &ChildSettings::R1Label, &ChildSettings::R1Color, TxtOutputR1},
    {u"R2", &ChildSettings::R2Label, &ChildSettings::R2Color, TxtOutputR2},
    {u"R3", &ChildSettings::R3Label, &ChildSettings::R3Color, TxtOutputR3},
    {u"RError", &ChildSettings::RErrorLabel, &ChildSettings::RErrorColor, TxtOutputRError},
}};

QString LabelForDisplay(const QString& label, TTextEntry defaultName)
{
    // Only the whole stored text counts: a label exactly equal to DefaultLabel on T1 shows
    // GetText(TxtSensorT1), and any other label shows as stored.
    return label == DefaultLabel ? GetText(defaultName) : label;
}
