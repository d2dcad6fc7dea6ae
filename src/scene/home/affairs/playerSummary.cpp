/*
 * Lays out the player's head, figures and bar once, in the constructor, and rewrites the changing
 * values in `refresh`. The constructor ends with that same call, so the first drawing and later
 * updates take one path. The head, its glow and the office name are set at construction and
 * `refresh` leaves them alone.
 */
#include "scene/home/affairs/playerSummary.hpp"

#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace affairs {
namespace {

constexpr Point headAt{92, 188};
constexpr float headScale = 0.76f;
constexpr float labelX = 244;
constexpr Size labelRoom{170, 44};
constexpr std::array lineY{158.f, 212.f};
constexpr std::array plateX{428.f, 620.f};
constexpr float plateWidth = 186;
constexpr float barY = 268;

void addHead(Handle<Group> parent)
{
    const auto head = newGroup(parent, headAt.x, headAt.y);
    figures::createHead(head)->setScale(headScale);
    if (player::getIsCanUp()) {
        const auto glow = gUI::createEffectSprite({.parent = head, .name = "circle_light_1", .loop = forever});
        glow->setTint(gColor::deepYellow);
        glow->setScale(1.35f);
    }
    gFunc::setTap(head, [] { gFunc::gotoScene("home.userView"); }, {.name = "head", .pressedScale = 0.95f});
}

} // namespace

PlayerSummary::PlayerSummary()
{
    gUI::createPlate(
        {.parent = this, .width = area.width(), .height = area.height(), .x = area.center().x, .y = area.center().y});
    addHead(this);
    influence = gUI::createNumImg({.parent = this, .x = labelX, .y = lineY[0]});
    const auto office = figures::createOfficeNameImg(this, userModel().officeLV);
    office->setPosition(labelX, lineY[1]);
    office->shrinkToFit(labelRoom);

    // The order of this list is the layout. `plates.size()` is still the index of the plate being
    // made, as the plate is built before it is appended: money (0) goes to 428, 158, soldiers (1)
    // to 620, 158, food (2) to 428, 212 and gold (3) to 620, 212. A fifth resource would run past
    // `lineY`.
    for (const Resource resource : {Resource::money, Resource::soldier, Resource::food, Resource::gold})
        plates.push_back(
            gUI::createResourcePlate({.parent = this,
                                      .resource = resource,
                                      .followsRecord = false,
                                      .width = plateWidth,
                                      .x = plateX[plates.size() % 2],
                                      .y = lineY[plates.size() / 2],
                                      .onPlus = resource == Resource::gold ? gUI::gotoRechargeScene : nullptr}));
    // The plate is 730 - 20 = 710 wide, which leaves 660 for the bar.
    experience = gUI::pakProgress(
        {.parent = this, .name = "experience", .width = area.width() - 50, .x = stageCenter.x, .y = barY});
    refresh();
}

void PlayerSummary::refresh()
{
    influence->setText(numlib::Y(player::getInfluence()));
    // The text's width changes with the number, so it has to be fitted again after each change.
    influence->shrinkToFit(labelRoom);
    // The plates are created with `followsRecord` off, so this call is what brings them up to the
    // current holdings.
    for (const auto& plate : plates)
        plate->catchUp();
    // Without a next office there is no target to measure against, so the bar is set to 100 and
    // its text gives the experience alone.
    if (const OfficeRow* next = player::getNextOfficeCfg()) {
        experience->setRatio(userModel().exp, next->exp);
    } else {
        experience->setValue(100);
        experience->setText(fmt::format("{}/макс.", numlib::grouped(userModel().exp)));
    }
}

} // namespace affairs
