// How a screen joins the chat: it places a bar, which shows a channel's newest message and opens the window on a tap.
// A bar whose channel the server has switched off is an empty group.
#pragma once

#include "engine/display/group.hpp"

namespace chat {

enum class Kind { world = 1, alliance, crossServer, rankEvent };

/// A bar is as wide as the stage, but for that of the cross-server channel.
constexpr float barHeight = 52;
/// The middle of a bar at the very foot of the stage.
constexpr Point barAtFoot{stageCenter.x, stageSize.height - barHeight / 2};

} // namespace chat

namespace gUI {

/// "worldChat", "allianceChat" or "crossChat", with its middle at `at`.
Handle<Group> chatSystem(Handle<Group> parent, chat::Kind kind, Point at = chat::barAtFoot);

} // namespace gUI

namespace multiUI {

struct ChatOptions {
    Handle<Group> parent;
    /// The event's activity type, which addresses its channel.
    int activeType = 0;
    /// The player's server as the event knows it; the messages of other servers look different.
    int areaType = 0;
    Point at = chat::barAtFoot;
};

/// "eventChat": the bar of a cross-server event's own channel.
Handle<Group> chatSystem(const ChatOptions& options);

} // namespace multiUI

namespace gReq {

/// Forgets the messages of the event channel. Every cross-server screen calls it on entry.
void resetKuafu();

} // namespace gReq
