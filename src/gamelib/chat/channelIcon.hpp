// The sign of a channel: a horn where a message costs one, else a speech bubble.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/chat/channelRules.hpp"

namespace chat {

inline Handle<Image> addChannelIcon(Handle<Group> parent, Kind kind, float x, float y)
{
    return newImage(parent, rulesOf(kind).costsHorn ? "assets/image/chat/horn.png" : "assets/image/chat/talk.png", x,
                    y);
}

} // namespace chat
