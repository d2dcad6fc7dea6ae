/*
 * Draws the player's gold, VIP badge and progress, and moves them to the present record when
 * asked. The gold plate is made once, while `refreshTopMsg` throws away the contents of `standing`
 * and builds them again. `shownLevel` remembers the level last drawn, and `catchUp` compares it
 * with the record to choose where the bar goes. The group is rebuilt after the animation, and then
 * the caller is told.
 */
#include "scene/home/recharge/vipPanel.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace recharge {
namespace {

/// The treasurer stands to the left of this column.
constexpr Rect column{-160, -94, 335, 94};
constexpr float badgeY = -66, barY = -6, hintY = 56;
constexpr Millis catchUpTime = 500;
constexpr float fullBar = 100;

/// Nothing at the highest level.
std::optional<VipRow> levelAfter(int vipLV)
{
    const auto levels = serverData().table<VipRow>();
    const VipRow* next = levels.find(std::int64_t{vipLV} + 1);
    return next ? std::optional(*next) : std::nullopt;
}

float percentOf(const VipRow& next)
{
    // With `RMB` at 300 and `minRMB` at 1200 the bar stands at 25. A threshold of 0 counts as
    // filled, which also avoids a division by zero.
    return next.minRMB > 0 ? fullBar * static_cast<float>(userModel().RMB) / static_cast<float>(next.minRMB) : fullBar;
}

} // namespace

VipPanel::VipPanel()
{
    setName("vipPanel");
    fixBounds(newImage(this, "assets/image/recharge/treasury.png")->localBounds());
    gold = gUI::createResourcePlate({.parent = this, .resource = Resource::gold, .followsRecord = false, .y = badgeY});
    layout::leftInX(column.right, 0, {gold});
    standing = newGroup(this);
    refreshTopMsg();
}

void VipPanel::refreshTopMsg()
{
    const UserModel& user = userModel();
    // Kept for `catchUp`, which must know what level the bar was drawn for once the record has
    // moved on.
    shownLevel = user.vipLV;
    // Removes the old bar as well, so `bar` must be assigned again below before it is next
    // animated.
    standing->removeChildren();

    const auto badge = figures::createVipImg(standing, user.vipLV);
    badge->setScale(1.5f);
    layout::row({badge}, {.x = column.left, .y = badgeY, .anchor = anchor::left});

    const auto next = levelAfter(user.vipLV);
    bar = gUI::pakProgress(
        {.parent = standing,
         .name = "progress",
         .text = fmt::format("{}/{}", numlib::grouped(user.RMB), next ? numlib::grouped(next->minRMB) : "макс."),
         .value = next ? percentOf(*next) : fullBar,
         .color = gUI::BarColor::vermilion,
         .width = column.width(),
         .height = 34,
         .x = column.center().x,
         .y = barY});
    if (next)
        ui::newStrokeText({.parent = standing,
                           .name = "nextLevel",
                           .texts = {{fmt::format("Пополните ещё на {}, чтобы открыть привилегии ",
                                                  russian::counted(next->minRMB - user.RMB, russian::ingots))},
                                     {gFunc::vipLevel(next->vipLV), gColor::deepYellow}},
                           .width = column.width() - 60,
                           .x = column.center().x,
                           .y = hintY});
}

void VipPanel::catchUp(Callback<> onComplete)
{
    // A new level fills the bar of the old one; at the highest there is nothing to fill, so it runs empty.
    const auto next = levelAfter(shownLevel);
    // Going from level 3 to 4 fills the bar to 100, and `refreshTopMsg` then draws the progress of
    // level 4. Within a level, 450 of 600 gives 75.
    const float target = userModel().vipLV != shownLevel ? fullBar : next ? percentOf(*next) : 0;
    gold->catchUp(catchUpTime);
    bar->animateTo(target, catchUpTime);
    // Waits as long as the two animations last, since an earlier refresh would remove the bar
    // while it moves. The callback comes last, so it finds the panel redrawn and the shield
    // released.
    after(catchUpTime, [=, this, shield = ui::touchShield("recharge")] {
        shield.release();
        refreshTopMsg();
        onComplete();
    });
}

} // namespace recharge
