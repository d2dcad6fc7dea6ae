/*
 * Fills the window of one trade post: a harbour scene with the building and two figures beside it,
 * a plate of awards that may drop, and the button that starts the trade. Everything is built once,
 * in the constructor, and hangs on the window's content; the button leads back to the caller
 * through onTrade.
 */
#include "scene/map/dailyWaves/postPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/map/dailyWaves/grind.hpp"
#include "scene/map/dailyWaves/postMarker.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace dailyWaves {
namespace {

constexpr float sceneY = 108;
constexpr float buildingX = -170;
constexpr float prizesY = 320;
constexpr float buttonY = 462;
constexpr int awardSlots = 6;

} // namespace

PostPopup::PostPopup(const TradeLevelRow& post, Awards nextAward, Callback<> onTrade)
    : WindowPopup(
          {.name = "post", .titlePath = tradeArt(fmt::format("name/{}", post.levelNum)), .width = 690, .height = 520})
{
    const auto scene = newGroup(content, 0, sceneY);
    newImage(scene, tradeArt("harbour"));
    const auto building = createBuilding(scene, post);
    // The cap leaves the right side of the scene to the figures, which start at 36.
    building->shrinkToFit({250, 200});
    building->setPosition(buildingX, 6);
    const auto addFigure = [&](const char* caption, Amount amount) {
        return gUI::createValueLine(
            {.parent = scene, .text = caption, .value = numlib::Y(amount), .size = 26, .width = 270});
    };
    layout::column({addFigure("Интеллект: ", post.brains), addFigure("Монеты: ", post.money)},
                   {.x = 36, .anchor = anchor::left});

    const auto prizes = gUI::createPlate(
        {.parent = content, .kind = gUI::PlateKind::well, .width = area().width(), .height = 176, .y = prizesY});
    ui::newText({.parent = prizes, .text = "Может выпасть: ", .color = gColor::muted, .y = -58});
    // The grid gets exactly six entries: two awards are followed by four default ones, and of
    // eight the last two are dropped. The list came by value, so the caller's own keeps its
    // length.
    nextAward.resize(awardSlots);
    gUI::createAwardGrid(
        {.parent = prizes, .awards = nextAward, .columns = awardSlots, .size = 92, .gap = 11, .y = 22});
    gUI::createCommonButton(
        {.parent = content, .name = "trade", .text = "Торговать", .y = buttonY, .onRelease = std::move(onTrade)});
}

} // namespace dailyWaves
