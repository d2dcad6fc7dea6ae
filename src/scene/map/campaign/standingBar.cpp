/*
 * Fills one plate with the player's present standing, in two rows to the right of the head. The
 * plate is made first because the head, the office and the gauge are all hung on it and placed
 * from its middle, so a negative x lies in its left half. The office number, the attributes, the
 * experience and the soldiers are read once, during the call.
 */
#include "scene/map/campaign/standingBar.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/battle/versusPanel.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace campaign {
namespace {

constexpr Rect barRect{10, 112, 740, 246};
constexpr float headX = -296;
constexpr float headScale = 0.78f;
// The office name and the influence share the upper row, the experience gauge and the two amounts
// the lower one.
constexpr float upperY = -28, lowerY = 28;
// Middle of the column that holds both the office name and the gauge. The gauge is 216 wide, so it
// runs from -226 to -10 and ends just before the influence row, which starts at 14.
constexpr float officeX = -118;

void addHead(Handle<Group> bar)
{
    // The ring goes in before the head, so that the head is drawn over it.
    if (player::getIsCanUp()) {
        const auto ring = gUI::createEffectSprite(
            {.parent = bar, .name = "circle_light_1", .x = headX, .time = 1500, .loop = forever});
        ring->setName("promotable");
        ring->setTint(gColor::deepYellow);
        ring->setScale(1.35f);
    }
    const auto head = battle::createOwnHead(bar);
    head->setScale(headScale);
    head->setX(headX);
    gFunc::setTap(head, [] { gFunc::gotoScene("home.userView"); }, {.name = "portrait", .pressedScale = 0.72f});
}

void addExperience(Handle<Group> bar)
{
    // Built as the full gauge of a player who has no higher office to reach: value 100 and the
    // text for the maximum.
    const auto gauge = gUI::pakProgress({.parent = bar,
                                         .name = "exp",
                                         .text = fmt::format("{} (макс.)", numlib::grouped(userModel().exp)),
                                         .value = 100,
                                         .color = gUI::BarColor::gold,
                                         .width = 216,
                                         .x = officeX,
                                         .y = lowerY});
    // A null row means that there is no next office, and the full gauge stays. Otherwise the ratio
    // replaces it: 300 points towards an office that needs 1200 are passed as 300 and 1200.
    if (const OfficeRow* next = player::getNextOfficeCfg())
        gauge->setRatio(userModel().exp, next->exp);
}

} // namespace

void addStandingBar(Handle<Group> parent)
{
    const auto bar = gUI::createPlate({.parent = parent,
                                       .name = "standing",
                                       .width = barRect.width(),
                                       .height = barRect.height(),
                                       .x = barRect.center().x,
                                       .y = barRect.center().y});
    addHead(bar);
    figures::createOfficeNameImg(bar, userModel().officeLV)->setPosition(officeX, upperY);
    addExperience(bar);

    // Taken once, so that the total influence and the force plate come from the same attributes.
    const Attributes attributes = player::getAttrs();
    const auto influence =
        gUI::createNumImg({.parent = bar, .name = "influence", .text = numlib::Y(attributes.total())});
    // Shrunk before the row is laid out, because the row places its members by their size.
    influence->shrinkToFit({220, 36});
    layout::row({ui::newText({.parent = bar, .text = "Влияние:", .color = gColor::muted}), influence},
                {.gap = 10, .x = 14, .y = upperY, .anchor = anchor::left});
    gUI::createAmountPlate({.parent = bar,
                            .name = "force",
                            .text = numlib::grouped(attributes[Attribute::force]),
                            .path = artPath("knives"),
                            .width = 156,
                            .x = 88,
                            .y = lowerY});
    gUI::createAmountPlate({.parent = bar,
                            .name = "soldier",
                            .text = numlib::Y(userModel().soldier),
                            .path = gUI::resIconPath(Resource::soldier),
                            .width = 174,
                            .x = 262,
                            .y = lowerY});
}

} // namespace campaign
