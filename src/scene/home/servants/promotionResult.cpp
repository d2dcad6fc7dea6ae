/*
 * Shows the celebration of a title that the servant already holds: his present honorID is taken as
 * the new title and the one below it as the former, so the record must be changed before the popup
 * is built. The constructor lays out rays, particles, heading and card, then the plate of changes,
 * and last starts the badge's timed change. The guard it is given travels through that change and
 * is released at its end, whichever way the old badge goes.
 */
#include "scene/home/servants/promotionResult.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "scene/home/servants/servantCard.hpp"
#include "scene/home/servants/servantViewModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr int resultLevel = 11;
constexpr float headingY = -400;
constexpr float cardY = -150;
constexpr Point badgePlace{150, -30};
constexpr float badgeScale = 1.25f;
constexpr float changesY = 220;
constexpr int firstTitle = 2;

} // namespace

PromotionResult::PromotionResult(const Servant& servant, const Guard& shield)
    : Popup({.level = resultLevel, .dim = 0.85f, .closesOnTap = true}), fanfareChannel(gMusic().playEffect("up_bgm"))
{
    setName("promoted");
    animations::circle(newImage(panel, "assets/image/servants/rays.png", 0, cardY), 24000);
    particleDesigner::newEmitter(panel, "assets/particle/3.json", 0, headingY - 30);
    newImage(panel, "assets/image/servants/promoted.png", 0, headingY);
    const auto card = figures::servant::newCardImg(panel, servant);
    card->setScale(1.25f);
    card->setY(cardY);
    // Both rows are looked up by number, so honorID - 1 must be a title in the table too: with
    // honorID 5, row 4 gives the former values and row 5 the present ones.
    addChanges(servant.servantID, tables().row<ServantHonorRow>(servant.honorID - 1),
               tables().row<ServantHonorRow>(servant.honorID));
    changeBadge(servant.honorID, shield);
}

void PromotionResult::dismiss()
{
    // The field is zeroed as the channel is handed over, so a second call passes 0 and not the old
    // number, which may by then belong to another sound.
    gMusic().stopChannel(std::exchange(fanfareChannel, 0));
    find("mask")->tween({.alpha = touchOnlyAlpha, .time = 100});
    close();
}

void PromotionResult::addChanges(int servantID, const ServantHonorRow& former, const ServantHonorRow& present)
{
    const auto plate =
        gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = 660, .height = 310, .y = changesY});
    figures::servant::createImageName(plate, servantID)->setY(-110);
    const auto line = [=](std::string text, std::string value) {
        return gUI::createValueLine({.parent = plate,
                                     .text = std::move(text),
                                     .value = std::move(value),
                                     .size = 24,
                                     .valueColor = gColor::green,
                                     .width = 590});
    };
    const auto levels = [](int from, int to) { return fmt::format("ур. {} → ур. {}", from, numlib::grouped(to)); };
    layout::column({line("Титул советника: ", former.name + " → " + present.name),
                    line("Предел уровня: ", levels(former.maxServantLV, present.maxServantLV)),
                    line("Предел книг: ", levels(former.maxBookLV, present.maxBookLV)),
                    line("Награда: ", gFunc::getAwardToStr(present.rewardFormat))},
                   {.gap = 14, .y = 30});
}

void PromotionResult::changeBadge(int honorID, const Guard& shield)
{
    const auto holder = newGroup(panel, badgePlace.x, badgePlace.y);
    holder->setScale(badgeScale);
    // This runs after the constructor has returned, so it keeps copies. Copying `shield`, a
    // reference, copies the Guard itself.
    const auto stamp = [=, this] {
        // The old badge goes first, and the new one is put into the same holder, which gives it
        // the same place and scale.
        holder->removeChildren();
        animations::seal(figures::servant::createHonorBadge(holder, honorID));
        // Release comes 500 ms after the stamp begins: about 800 ms after the start for honorID 2,
        // and about 1800 ms (300 + 1000 + 500) for the others.
        after(500, [shield] { shield.release(); });
    };
    // The change waits for the pop-in, and a moment more.
    constexpr Millis wait = 300;
    const auto former = figures::servant::createHonorBadge(holder, honorID - 1);
    // For honorID 2 the former badge is not faded and simply gives way to the stamp after the
    // wait. Otherwise the fade's completion calls the stamp, so exactly one of the two branches
    // must lead to it, or the shield would stay held.
    if (honorID == firstTitle)
        after(wait, stamp);
    else
        former->tween({.alpha = 0, .time = 1000, .delay = wait, .onComplete = stamp});
}

} // namespace servants
