/*
 * Builds the column that the reward windows share: a picture with a speech bubble, a notice, a
 * plate of rewards, and an empty place for the button. The notice and the rewards are left out
 * when they are empty. The parts are gathered in their order from the top, laid out once, and the
 * window is then fitted around them.
 */
#include "scene/map/cityMap/giftPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace cityMap {
namespace {

constexpr float innerWidth = 600;
constexpr Point speechAt{-70, -10};

} // namespace

GiftPopup::GiftPopup(MapViewModel& model, const Options& options)
    : WindowPopup({.name = options.name, .text = options.title, .level = backLevel::screen}), model(model)
{
    const auto scene = newGroup(content);
    // The bounds are fixed to the picture before the bubble is added, so the column makes room for
    // the picture alone.
    scene->fixBounds(newImage(scene, options.path)->boundsInParent());
    gUI::createBubble({.parent = scene,
                       .text = options.speech,
                       .tail = gUI::Tail::left,
                       .size = 24,
                       .width = 290,
                       .x = speechAt.x,
                       .y = speechAt.y});
    layout::Objects parts{scene};

    if (!options.notice.empty())
        parts.push_back(ui::newText({.parent = content,
                                     .text = options.notice,
                                     .size = 24,
                                     .lineGap = 5,
                                     .fitHeight = 200,
                                     .width = innerWidth - 30}));
    if (!options.rewards.empty()) {
        // The height of 100 is provisional: the grid has to stand in the plate before its own
        // height is known.
        const auto well =
            gUI::createPlate({.parent = content, .kind = gUI::PlateKind::well, .width = innerWidth, .height = 100});
        grid = gUI::createAwardGrid({.parent = well,
                                     .awards = options.rewards,
                                     .columns = 4,
                                     .fillsRows = true,
                                     .maxRows = 2,
                                     .size = 108,
                                     .gap = 26});
        // The plate is 48 higher than its grid: one of 108 gives a plate of 156.
        well->setSize({innerWidth, grid->height() + 48});
        parts.push_back(well);
    }
    action = newGroup(content);
    // The group is still empty and would measure nothing, so its bounds reserve the 600 by 76 that
    // the button will need.
    action->fixBounds(Rect::around({}, {innerWidth, 76}));
    parts.push_back(action);
    layout::column(parts, {.y = 14, .anchor = anchor::top});
    fitToContent();
}

void GiftPopup::showAwardPopup(const Awards& awards)
{
    // It touches no member, so a callback can use it without holding on to the window.
    gUI::showAwardsWon({.text = "Награда получена", .awards = awards});
}

} // namespace cityMap
