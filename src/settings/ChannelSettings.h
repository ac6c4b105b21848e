// The label and colour fields that a window's settings keep for each channel, and the labels as shown.
#pragma once

#include "Channel.h"
#include "Settings.h"

#include <QString>

#include <cstdint>

/// The label field as stored; "DEFAULT_LABEL" stands for the channel's name in the user's language.
const QString& LabelOf(const ChildSettings& settings, TChannel channel);
QString& LabelOf(ChildSettings& settings, TChannel channel);
std::int32_t ColourOf(const ChildSettings& settings, TChannel channel);
std::int32_t& ColourOf(ChildSettings& settings, TChannel channel);

/// The label as shown: "DEFAULT_LABEL" stands for the channel's name in the language.
QString LabelForDisplay(const QString& label, TTextEntry defaultName, const TLanguage& language);
/// The channel's label as shown.
QString ChannelTitle(const ChildSettings& settings, TChannel channel, const TLanguage& language);
