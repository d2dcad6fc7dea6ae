/*
 * Draws two opposing armies as mirror images and runs their soldier counts down. The constructor
 * builds both halves through addSide, which returns a Gauge with the bar, the count and the
 * starting number of that side. countDown later works from these gauges alone, and both bars are
 * measured against the same fullBar, so their lengths can be compared.
 */
#include "gamelib/battle/versusPanel.hpp"

#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "ui/animations.hpp"
#include "ui/building.hpp"
#include "ui/figureText.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <cmath>
#include <fmt/format.h>

namespace battle {
namespace {

constexpr float headSize = 100;
// The x values here are distances from the middle; addSide multiplies them by -1 for the player
// and 1 for the enemy.
constexpr Point headAt{286, -52};
// The head's inner edge is at 286 - 50 = 236, so the text begins 8 short of it and ends at 228 -
// 156 = 72, outside the middle that is kept free, which reaches to 65.
constexpr float textEdge = 228;
constexpr float textWidth = 156;
constexpr Point barAt{210, 54};
constexpr float barWidth = 264;
constexpr Millis barTime = 200;

std::string soldiersText(const std::string& number)
{
    return "Солдаты: " + number;
}

} // namespace

// Built from back to front: the ring comes last so that it covers the edge of the figure.
Handle<Group> createOwnHead(Handle<Group> parent)
{
    const auto head = newGroup(parent);
    newImage(head, "assets/image/battle/ownGround.png");
    figures::createHead(head)->setScale(0.86f);
    newImage(head, "assets/image/battle/headRing.png");
    return head;
}

// The mask cuts the portrait to shape, and the ring drawn after it hides the cut. The id selects
// the picture file, so it must be one that has a portrait.
Handle<Group> createEnemyHead(Handle<Group> parent, int npcID)
{
    const auto head = newGroup(parent);
    newImage(head, "assets/image/battle/headGround.png");
    newImage(head, fmt::format("assets/image/map/npc_head/{}.png", npcID))
        ->setMask({.picture = pictures().get("assets/image/battle/headMask.png")});
    newImage(head, "assets/image/battle/headRing.png");
    return head;
}

// At least 1, since percentOf divides by it. The plate is added before the two sides because later
// children are drawn over earlier ones.
VersusPanel::VersusPanel(const VersusOptions& options) : fullBar(std::max<Amount>(options.fullBar, 1))
{
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::panel, .width = size.width, .height = size.height});
    mine = addSide(options.player, createOwnHead(this), -1, numlib::Y(options.player.soldiers));
    enemy = addSide(options.enemy, createEnemyHead(this, options.npcID), 1,
                    options.shortensEnemySoldiers ? numlib::Y(options.enemy.soldiers)
                                                  : numlib::grouped(options.enemy.soldiers));
}

// Lays out one half, with `direction` as both the side and the sign of every x. The head must
// already be a child of the panel, as it is only fitted and moved here.
VersusPanel::Gauge VersusPanel::addSide(const Contender& contender, Handle<DisplayObject> head, float direction,
                                        const std::string& soldiers)
{
    const bool isEnemy = direction > 0;
    head->shrinkToFit({headSize, headSize});
    head->setPosition(direction * headAt.x, headAt.y);

    // A foe's name from the tables is set a little smaller to fit whole; a player's own, of any length, is cut short.
    ui::TextOptions line{.parent = this,
                         .text = contender.name,
                         .size = 20,
                         .color = gColor::yellow,
                         .maxLines = isEnemy ? 0 : 1,
                         .fitWidth = isEnemy ? textWidth : 0,
                         .width = isEnemy ? 0 : textWidth,
                         .x = direction * textEdge,
                         .y = headAt.y - 18,
                         .anchor = isEnemy ? anchor::right : anchor::left};
    ui::newText(line);
    // The same options serve for the force, 36 lower. The limits that differ between the two names
    // are reset, so that both forces are fitted to the width in one line.
    line.color = gColor::lightWhite;
    line.maxLines = 1;
    line.fitWidth = textWidth;
    line.width = 0;
    line.text = ui::figureThatFits("Мощь: ", contender.force, line.size, textWidth);
    line.y += 36;
    ui::newText(line);
    ui::newText({.parent = this,
                 .text = contender.rank,
                 .size = 20,
                 .color = gColor::muted,
                 .fitWidth = barWidth,
                 .x = direction * barAt.x,
                 .y = barAt.y - 32});

    const auto bar = gUI::pakProgress({.parent = this,
                                       .value = percentOf(static_cast<double>(contender.soldiers)),
                                       .color = isEnemy ? gUI::BarColor::vermilion : gUI::BarColor::jade,
                                       .width = barWidth,
                                       .height = 24,
                                       .x = direction * barAt.x,
                                       .y = barAt.y});
    // Mirrors the enemy's bar, whose scale becomes -1, so that the two bars empty in opposite
    // directions.
    bar->setScale(-direction, 1);
    const auto count = ui::newText({.parent = this,
                                    .name = isEnemy ? "enemy" : "mine",
                                    .text = soldiersText(soldiers),
                                    .fitWidth = barWidth - 30,
                                    .x = direction * barAt.x,
                                    .y = barAt.y + 32});
    // Keeps the number as given, since the text may show it shortened and could not be counted
    // down from.
    return {bar, count, contender.soldiers};
}

// The glow goes in first, to lie beneath the mark. Each call adds new pictures, so one call per
// panel is enough.
void VersusPanel::showVersus()
{
    const auto glow = newImage(this, "assets/image/battle/glow.png");
    animations::breathingScale(glow, {.showScale = 1.1f});
    animations::seal(newImage(this, "assets/image/battle/vs.png"));
}

// Reckons from the fixed starting numbers, not from what is shown, so calls do not build on each
// other: from 1000 down to 400, a share of 0.5 shows 700. Shares run from 0 to 1. A count that was
// shortened until now appears in full from the first call on.
void VersusPanel::countDown(Amount mineLeft, Amount enemyLeft, double share)
{
    // The gauges are copied, but their handles still lead to the same bar and text.
    for (const auto& [gauge, left] : {std::pair{mine, mineLeft}, {enemy, enemyLeft}}) {
        const double soldiers = std::lerp(static_cast<double>(gauge.start), static_cast<double>(left), share);
        gauge.bar->animateTo(percentOf(soldiers), barTime);
        // Rounded down, so a part of a soldier is not shown as a whole one.
        gauge.count->setText(soldiersText(numlib::grouped(static_cast<Amount>(std::floor(soldiers)))));
    }
}

// With a full bar of 2000, 1500 soldiers give 75. Nothing is capped here, so fullBar should be no
// less than the larger army.
float VersusPanel::percentOf(double soldiers) const
{
    return static_cast<float>(soldiers / static_cast<double>(fullBar) * 100);
}

Handle<VersusPanel> createVersusPanel(const VersusOptions& options)
{
    return ui::place<VersusPanel>(options, options);
}

} // namespace battle
