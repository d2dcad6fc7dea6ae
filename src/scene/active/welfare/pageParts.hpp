// What the claim pages of the welfare hub share: the gift of a level, its row of awards, the stamp, the way to the
// recharge screen and the pause before a celebration.
#pragma once

#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/welfare/pages.hpp"
#include "ui/button.hpp"

namespace welfare {

/// Where a page's button and its stamp stand.
constexpr Point actionAt{375, 1020};
constexpr float giftRowY = 860;

/// The first recharge's at level 0.
const Awards& giftOf(int vipLV);
Handle<gUI::AwardGrid> addGiftRow(Handle<Group> area, const Awards& gift, bool isClaimed, float y = giftRowY);
Handle<ui::Button> addRechargeButton(Handle<Group> area);
Handle<Image> addStamp(Handle<Group> area, bool isShown);
/// The player is held from the claim until the celebration begins.
void celebrateLater(Handle<Group> area, Callback<> celebrate);

} // namespace welfare
