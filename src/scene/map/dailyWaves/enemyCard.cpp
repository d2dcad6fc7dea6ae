/*
 * Lays out one enemy as a card: the portrait with its soldiers on the left, the name, rewards and
 * fight button on the right. The fixed reward is read from the run and the possible drops from the
 * enemy, so cards built from one run show the same points and differ in their drops. Everything is
 * placed once in the constructor, and the card keeps neither argument.
 */
#include "scene/map/dailyWaves/enemyCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr Size portraitSize{214, 264};
constexpr float portraitX = -232;
constexpr float textLeft = -106;
constexpr float textWidth = 440;
constexpr int awardSlots = 5;

// The frame is added to the card after the window, so that it lies over the edges of the ground
// and the figure.
void addPortrait(Handle<Group> card, const Enemy& enemy)
{
    const auto window = newContainer(card, portraitSize, portraitX, 0);
    newImage(window, wavesArt("portraitGround"));
    newImage(window, fmt::format("assets/image/map/npc_body/{}.png", enemy.npcID), 0, 56)->setScale(0.5f);
    newImage(card, wavesArt("portraitFrame"), portraitX, 0);
    ui::newText({.parent = card,
                 .name = "soldiers",
                 .text = "Солдаты: " + numlib::Y(enemy.soldier),
                 .size = 20,
                 .fitWidth = portraitSize.width - 20,
                 .x = portraitX,
                 .y = portraitSize.height / 2 - 22});
}

} // namespace

EnemyCard::EnemyCard(const Enemy& enemy, const Run& run, Callback<> onFight)
{
    gUI::createPlate({.parent = this, .width = size.width, .height = size.height});
    addPortrait(this, enemy);

    const auto addLine = [this](std::string text, float points, Color color, float y, float width) {
        ui::newText({.parent = this,
                     .text = std::move(text),
                     .size = points,
                     .color = color,
                     .fitWidth = width,
                     .x = textLeft,
                     .y = y,
                     .anchor = anchor::left});
    };
    // The name gives up 165 of its width to the fight button on the same line: it ends at -106 +
    // 275 = 169, and the button, 151 wide and anchored at its right edge, starts at 334 - 151 =
    // 183.
    addLine(enemy.name, 30, gColor::golden, -98, textWidth - 165);
    addLine(
        fmt::format("Награда: баллы сражений +{}, почёт +{}", numlib::grouped(run.score), numlib::grouped(run.userExp)),
        22, gColor::green, -36, textWidth);
    addLine("Может выпасть: ", 20, gColor::muted, 12, textWidth);

    Awards shown = enemy.awardFormat;
    // Works on a copy to give the grid exactly five entries: of seven awards the last two are
    // dropped, and two awards are followed by three default ones. Five cells of 80 with four gaps
    // of 10 fill the 440 of the text width.
    shown.resize(awardSlots);
    gUI::createAwardGrid({.parent = this,
                          .awards = shown,
                          .columns = awardSlots,
                          .showsAmount = false,
                          .size = 80,
                          .gap = 10,
                          .x = textLeft + textWidth / 2,
                          .y = 84});
    gUI::createCommonButton({.parent = this,
                             .name = "fight",
                             .text = "В бой",
                             .width = 151,
                             .height = 64,
                             .x = textLeft + textWidth,
                             .y = -98,
                             .anchor = anchor::right,
                             .onRelease = std::move(onFight)});
}

} // namespace dailyWaves
