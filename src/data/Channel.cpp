#include "Channel.h"

#include <array>

QString ChannelName(TChannel channel)
{
    static const std::array<QString, ChannelCount> names = {
        QStringLiteral("T1"),     QStringLiteral("T2"),     QStringLiteral("T3"),    QStringLiteral("T4"),
        QStringLiteral("T5"),     QStringLiteral("T6"),     QStringLiteral("TD"),    QStringLiteral("Flow"),
        QStringLiteral("Power"),  QStringLiteral("R1"),     QStringLiteral("R2"),    QStringLiteral("R3"),
        QStringLiteral("RError"), QStringLiteral("Volume"), QStringLiteral("Energy")};
    return names[channel];
}

TTextEntry ChannelTextEntry(TChannel channel)
{
    static constexpr std::array<TTextEntry, ChannelCount> entries = {
        TxtSensorT1, TxtSensorT2, TxtSensorT3, TxtSensorT4, TxtSensorT5,     TxtSensorT6, TxtSensorTD, TxtFlow,
        TxtPower,    TxtOutputR1, TxtOutputR2, TxtOutputR3, TxtOutputRError, TxtVolume,   TxtEnergy};
    return entries[channel];
}
