// A channel's label and colour in the settings record, which keeps them by name in an order of its own.
#pragma once

#include "Channel.h"
#include "Settings.h"

#include <QString>

#include <cstdint>

/// The label field as stored; "DEFAULT_LABEL" stands for the channel's name in the current language.
const QString& LabelOf(const ChildSettings& settings, TChannel channel);
QString& LabelOf(ChildSettings& settings, TChannel channel);
std::int32_t ColourOf(const ChildSettings& settings, TChannel channel);

/// The label as shown: the sentinel replaced by the channel's name in the current language.
QString ChannelTitle(const ChildSettings& settings, TChannel channel);
