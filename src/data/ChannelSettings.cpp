/*
 * Reaches a channel's label and colour in ChildSettings through the ChannelFields entry named by
 * the channel's short name; ChannelTitle hands the stored label and the channel's text entry to
 * LabelForDisplay.
 */
#include "ChannelSettings.h"

#include "ChannelFields.h"

#include <array>

namespace {

const TChannelFields& fieldsOf(TChannel channel)
{
    // Built once, on the first call, by matching every entry's name against every channel's short
    // name, so later lookups are one index.
    static const std::array<const TChannelFields*, ChannelCount> byChannel = [] {
        std::array<const TChannelFields*, ChannelCount> found{};
        for (const TChannelFields& fields : ChannelFields) {
            for (int candidate = 0; candidate < ChannelCount; ++candidate) {
                if (ChannelName(TChannel(candidate)) == fields.Name)
                    found[candidate] = &fields;
            }
        }
        return found;
    }();
    return *byChannel[channel];
}

} // namespace

const QString& LabelOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).Label;
}

QString& LabelOf(ChildSettings& settings, TChannel channel)
{
    // Label is a member pointer, so this returns the record's own field.
    return settings.*fieldsOf(channel).Label;
}

std::int32_t ColourOf(const ChildSettings& settings, TChannel channel)
{
    return settings.*fieldsOf(channel).Color;
}

QString ChannelTitle(const ChildSettings& settings, TChannel channel)
{
    return LabelForDisplay(LabelOf(settings, channel), ChannelTextEntry(channel));
}
