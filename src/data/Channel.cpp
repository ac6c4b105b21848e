/*
 * Looks channels up in the tables of Channel.h: a group's run within the display order, a
 * channel's short name, and a channel by its name in any case.
 */
#include "Channel.h"

#include <algorithm>

std::span<const TChannel> ChannelsOf(TChannelGroup group)
{
    // The groups follow each other in display order.
    const auto inGroup = [group](TChannel channel) { return ChannelTable[channel].Group == group; };
    const auto first = std::find_if(ChannelDisplayOrder.begin(), ChannelDisplayOrder.end(), inGroup);
    // The run stops at the first channel of another group; a group with no channel gives an empty
    // span.
    const auto end = std::find_if_not(first, ChannelDisplayOrder.end(), inGroup);
    return {first, end};
}

QString ChannelName(TChannel channel)
{
    return ChannelTable[channel].Name.toString();
}

std::optional<TChannel> ChannelNamed(QStringView name)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (ChannelTable[channel].Name.compare(name, Qt::CaseInsensitive) == 0)
            return TChannel(channel);
    }
    return std::nullopt;
}
