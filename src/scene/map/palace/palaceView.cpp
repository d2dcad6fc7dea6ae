/*
 * Chooses one of three palace maps by the user's flags, spreads its halls in rows over the grounds
 * and opens a hall's screen on release. `create` lays the lawn strip, then the map, then the frame
 * and the top bar. Where a hall stands is read from the shared `halls` table through the map's
 * member pointer `place`, so the same layout code serves the three maps. Whether a hall is lit is
 * asked of the view model once, while the hall is being built.
 */
#include "scene/map/palace/palaceView.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/hud/hubRed.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/userModel.hpp"
#include "scene/map/palace/hallScreen.hpp"
#include "scene/map/palace/popularityPopup.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace palace {
namespace {

constexpr Rect mapArea{0, 124, stageSize.width, stageSize.height};
/// The grounds' lawn at their top edge, which also fills the strip between the title bar and the map.
constexpr Color lawn = Color::rgb(0x647d60);
/// The tall map's picture, and the room at its top and foot.
constexpr float thirdHeight = 2430, mapMargin = 90;
constexpr Millis pulseTime = 500;
/// A hall's name plate keeps this far within the stage's sides.
constexpr float plateMargin = 4;
/// A drag that starts on a hall scrolls the map.
constexpr float dragSlop = 5;

const gUI::Rules rules{
    {"", "1. За участие в событиях вы можете получить мандаты на новое звание; с новым званием в императорском "
         "дворце откроется его дворец;"},
    {"", "2. Один раз в день каждый игрок может поклониться игрокам со званием в императорском дворце, чтобы получить "
         "золотые слитки;"},
    {"", "3. Известность игрока со званием повышается на 2 при каждом поклонении ему;"},
    {"", "4. После истечения срока присвоенного звания соответствующий дворец закрывается."},
};

// The third palace is tested first, so it wins when both flags are set; with neither set the small
// palace is shown.
const PalaceMap& mapOf()
{
    if (userModel().isOpenThirdPalace)
        return thirdPalace;
    return userModel().isOpenNewPalace ? bigPalace : smallPalace;
}

std::string groundsOf(const PalaceMap& map)
{
    return fmt::format("assets/image/scene/palace/{}.jpg", map.folder);
}

// For index 3 this gives `3.png`, or `3_1.png` when lit.
std::string buildingPath(const PalaceMap& map, int index, bool isLit)
{
    return fmt::format("assets/image/scene/palace/{}/{}{}.png", map.folder, index, isLit ? "_1" : "");
}

} // namespace

// Uses the same two helpers as the map itself, so the picture prepared ahead is the one drawn,
// provided the user's flags have not changed in between.
std::string groundsPicture()
{
    return groundsOf(mapOf());
}

void PalaceView::create()
{
    gFunc::everyDay(this, [] { gReq::reqRed(); });
    gMusic().rePlayBGM("palace");
    newRect(this, {0, 0, stageSize.width, mapArea.top}, lawn);
    addMap(mapOf());
    gUI::createScreenFrame({.parent = this, .text = "Дворец", .path = ""});
    addTopBar();
}

void PalaceView::addMap(const PalaceMap& map)
{
    Handle<Group> ground;
    float height = mapArea.height();
    // Both branches leave `ground` with its origin at the map's upper left corner, so the code
    // below places things from 0 and must not add `mapArea.top` again.
    if (map.scrolls) {
        const auto view =
            newScrollView(this, {.area = mapArea, .bounces = false, .contentSize = Size{stageSize.width, thirdHeight}});
        view->setName("map");
        ground = view->content();
        height = thirdHeight;
    } else {
        ground = newGroup(this, mapArea.left, mapArea.top);
    }
    newImageRect(ground, groundsOf(map), {stageSize.width, height}, stageSize.width / 2, height / 2);
    // The rows share what the margins leave. At a height of 2430 that is 2250, so five rows would
    // be 450 each, with the first centred at 90 + 225 = 315. Rows count from 1, hence the half
    // subtracted below.
    const float rowHeight = (height - 2 * mapMargin) / static_cast<float>(map.rows);
    for (int row = 1; row <= map.rows; ++row) {
        // A hall with no place on this map is left out. The others keep the order of the `halls`
        // table, from left to right. The pointers aim into that table, so the loop has to go by
        // reference.
        std::vector<const Hall*> inRow;
        for (const Hall& hall : halls)
            if (const auto& place = hall.*map.place; place && place->row == row)
                inRow.push_back(&hall);
        const float y = mapMargin + rowHeight * (static_cast<float>(row) - 0.5f);
        for (std::size_t i = 0; i < inRow.size(); ++i) {
            // Halls stand in the middle of equal shares of the width: three in a row are at 1/6,
            // 1/2 and 5/6 of it.
            const float x = stageSize.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(inRow.size());
            addHall(ground, map, *inRow[i], {x, y});
        }
    }
}

// The hall must have a place on `map`, since the optional is read without a test; `addMap` passes
// only such halls.
void PalaceView::addHall(Handle<Group> ground, const PalaceMap& map, const Hall& hall, Point at)
{
    const int index = (hall.*map.place)->index;
    const auto building = newImage(ground, buildingPath(map, index, false), at.x, at.y);
    // The shadow is the building's own picture tinted black, and stays transparent until the hall
    // is pressed.
    const auto shadow = newImage(ground, buildingPath(map, index, false), at.x, at.y);
    shadow->setTint(Color::rgb(0));
    shadow->setAlpha(0);
    const bool isHeld = model().getIsHavePerson(hall.honorID);
    // The lit picture is laid over the plain one and does not replace it, so the plain building is
    // there to give its size in both cases.
    if (isHeld)
        newImage(ground, buildingPath(map, index, true), at.x, at.y);
    const float plateY = at.y + building->height() / 2 - 10;
    const auto plate =
        newImage(ground, fmt::format("assets/image/scene/palace/name/{}.png", hall.honorID), at.x, plateY);
    // A hall at the end of its row keeps its name plate whole on the stage.
    plate->setX(std::clamp(at.x, plate->width() / 2 + plateMargin, stageSize.width - plate->width() / 2 - plateMargin));
    // The shimmer takes its x from the plate, not from the hall, so it has to come after the plate
    // has been moved inside the stage.
    if (isHeld) {
        const auto shimmer = newImage(ground, "assets/image/scene/palace/shimmer.png", plate->x(), plateY);
        shimmer->setAdditive(true);
        animations::breathingAlpha(shimmer, {.showAlpha = 0.9f, .hideAlpha = 0.3f, .time = 1200});
    }

    const auto area = newTouchArea(ground, Rect::around(at, building->localBounds().size()));
    area->setName(fmt::format("hall{}", hall.honorID));
    ui::trackPress(area, {.slop = dragSlop,
                          .onHover =
                              [shadow](bool isPressed) {
                                  // The pulse is stopped and the shadow cleared for a press and a
                                  // release alike; otherwise the old tween would go on changing
                                  // the alpha after the finger has left.
                                  shadow->cancelTweens();
                                  shadow->setAlpha(0);
                                  if (isPressed)
                                      animations::breathingAlpha(
                                          shadow, {.showAlpha = 0.5f, .hideAlpha = 0, .time = pulseTime});
                              },
                          .onRelease =
                              [this, honorID = hall.honorID] {
                                  gMusic().playEffect("button");
                                  add<HallScreen>(model(), honorID);
                              }});
}

void PalaceView::addTopBar()
{
    const float y = mapArea.top + 50;
    gUI::createIconButton({.parent = this,
                           .name = "popularity",
                           .text = "Популярность",
                           .path = "assets/image/scene/palace/popularity.png",
                           .width = 96,
                           .x = 70,
                           .y = y,
                           .onRelease = [this] { openPopularity(); }});
    gUI::createRuleBtn({.parent = this, .rules = rules, .style = 4, .x = stageSize.width - 60, .y = y});
}

void PalaceView::openPopularity()
{
    model().reqGetPopularValue(whileShown([this](const PopularityRanking& ranking) { add<PopularityPopup>(ranking); }));
}

} // namespace palace
