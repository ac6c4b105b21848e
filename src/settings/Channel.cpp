/*
 * Answers questions about channels from ChannelTable: their names, their groups, and the label and
 * colour fields of ChildSettings that belong to each of them, reached through the member pointers
 * the table holds. A group's channels are read off ChannelDisplayOrder, where the channels of each
 * group stand together.
 */
#include "Channel.h"

#include <algorithm>

std::span<const TChannel> ChannelsOf(TChannelGroup group)
{
    // The groups follow each other in display order.
    const auto inGroup = [group](TChannel channel) { return ChannelTable[channel].Group == group; };
    const auto first = std::find_if(ChannelDisplayOrder.begin(), ChannelDisplayOrder.end(), inGroup);
    const auto end = std::find_if_not(first, ChannelDisplayOrder.end(), inGroup);
    // When no channel is in the group, first and end are both the order's end, and the span is
    // empty.
    return {first, end};
}

QString ChannelName(TChannel channel)
{
    return ChannelTable[channel].Name.toString();
}

std::optional<TChannel> ChannelNamed(QStringView name)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // Names match without regard to case; the first channel in table order wins.
        if (ChannelTable[channel].Name.compare(name, Qt::CaseInsensitive) == 0)
            return TChannel(channel);
    }
    return std::nullopt;
}

const QString& LabelOf(const ChildSettings& settings, TChannel channel)
{
    // Label is a pointer to a member, so the same table entry reads or writes that field in any
    // settings object.
    return settings.*ChannelTable[channel].Label;
}

QString& LabelOf(ChildSettings& settings, TChannel channel)
{
    return settings.*ChannelTable[channel].Label;
}

std::int32_t ColourOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*ChannelTable[channel].Color;
}

std::int32_t& ColourOf(ChildSettings& settings, TChannel channel)
{
    return settings.*ChannelTable[channel].Color;
}

QString LabelForDisplay(const QString& label, TTextEntry defaultName, const TLanguage& language)
{
    // A label equal to DefaultLabel stands for the channel's default name, given in the language
    // passed in; any other label is shown as it is.
    return label == DefaultLabel ? language.Text(defaultName) : label;
}

QString ChannelTitle(const ChildSettings& settings, TChannel channel, const TLanguage& language)
{
    return LabelForDisplay(LabelOf(settings, channel), ChannelTable[channel].DefaultName, language);
}
