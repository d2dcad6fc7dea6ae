// What both hubs wear over their panoramas: the top bar, the bottom menu and the button to the other hub.
// `parent` stands at the stage's origin.
#pragma once

#include "engine/display/group.hpp"

namespace hud {

/// The stage between the two bars.
constexpr Rect freeArea{0, 170, 750, 1204};
/// The centre of the button to the other hub, which is about 120 across.
constexpr Point hubButtonAt{680, 244};
/// The centres of the chat's bars: the world's above the bottom menu, the cross-server one below the top bar.
constexpr Point worldChatAt{stageCenter.x, freeArea.bottom - 26};
constexpr Point crossChatAt{365, freeArea.top + 50};

} // namespace hud

namespace gUI {

/// "topBar", with "portrait", "money", "food", "soldier", "gold" and "recharge". It follows `userModel().changed`.
Handle<Group> homeTop(Handle<Group> parent);
/// "bottomMenu", with "gBtn1" to "gBtn6". Its red dots follow the record and `HubMemo::flagsChanged`.
/// An entry whose screen nobody has registered is grey.
Handle<Group> homeBottom(Handle<Group> parent);

enum class Hub { mansion, cityMap };
/// "toMansion" or "toCityMap". It plays the button's sound and leaves the going to `onRelease`.
Handle<Group> createHubButton(Handle<Group> parent, Hub destination, Callback<> onRelease);

} // namespace gUI
