/*
 * Builds the pieces that the claim pages have in common, each into the `area` it is handed. A page
 * looks up its gift with `giftOf` and lays it out with `addGiftRow`. The recharge button and the
 * stamp both stand at `actionAt`, so they would overlap if shown together. The stamp is built even
 * when hidden and its handle returned, so that a claim can reveal it later.
 */
#include "scene/active/welfare/pageParts.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "rules/tables/rows/welfareRows.hpp"

namespace welfare {
namespace {

constexpr Millis celebrationDelay = 2000;
// A full row of six takes 6 * 100 + 5 * 25 = 725, within the page width of 750.
constexpr float giftIconSize = 100, giftGap = 25;

} // namespace

const Awards& giftOf(int vipLV)
{
    for (const RechargeRewardRow& row : serverData().table<RechargeRewardRow>())
        if (row.vipLV == vipLV)
            return row.rewardFormat;
    // Static because a reference is returned: all levels without a row share this one empty gift.
    static const Awards none;
    return none;
}

Handle<gUI::AwardGrid> addGiftRow(Handle<Group> area, const Awards& gift, bool isClaimed, float y)
{
    const auto grid = gUI::createAwardGrid({.parent = area,
                                            .name = "gift",
                                            .awards = gift,
                                            .columns = 6,
                                            .hasGlow = !isClaimed,
                                            .size = giftIconSize,
                                            .gap = giftGap,
                                            .x = stageCenter.x,
                                            .y = y});
    return grid;
}

Handle<ui::Button> addRechargeButton(Handle<Group> area)
{
    return gUI::createCommonButton({.parent = area,
                                    .name = "recharge",
                                    .text = "Пополнить",
                                    .width = 260,
                                    .x = actionAt.x,
                                    .y = actionAt.y,
                                    .onRelease = gUI::gotoRechargeScene});
}

Handle<Image> addStamp(Handle<Group> area, bool isShown)
{
    const auto stamp = newImage(area, gUI::mark::claimed, actionAt.x, actionAt.y);
    stamp->setName("claimed");
    stamp->setVisible(isShown);
    return stamp;
}

void celebrateLater(Handle<Group> area, Callback<> celebrate)
{
    // The shield is made together with the lambda, so it holds from the call on, and it is
    // released before `celebrate` runs.
    area->after(celebrationDelay, [celebrate = std::move(celebrate), shield = ui::touchShield("welfare")] {
        shield.release();
        celebrate();
    });
}

} // namespace welfare
