/*
 * Moves a tall strip of river past the stage and sails the boat along it. The window's offset is
 * the strip's own y, and whenever it changes, setWindow re-lays the two tiles and decides anew
 * which posts show. A post becomes current by a jump or by a sail; both set curMap first, since
 * the scroll and the rebuilding of posts read it. A sail runs leg by leg, each started by the end
 * of the one before, under a touch guard held until the last.
 */
#include "scene/map/dailyWaves/routeMap.hpp"

#include "data/serverData.hpp"
#include "engine/mathlib.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/map/dailyWaves/grind.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

namespace dailyWaves {
namespace {

constexpr float estuaryY = 1552;
constexpr float boatScale = 1.25f;
constexpr float millisPerUnit = 7;
constexpr Millis scrollTime = 1000;
/// By then the boat has left the old page behind.
constexpr Millis pageTurnTime = 3700;
/// The foot of the bars and the ranking's button over the map: posts ahead whose names would lie under it hide.
constexpr float barsBottom = 250;

/// In the boat's sheet, by Heading.
constexpr Rect boatFrames[] = {Rect::at({2, 2}, {37, 69}), Rect::at({2, 167}, {79, 43}), Rect::at({2, 122}, {78, 43}),
                               Rect::at({2, 73}, {69, 47}), Rect::at({41, 2}, {60, 54})};

} // namespace

RouteMap::RouteMap(Callback<const TradeLevelRow&> onPostTapped)
    : Container(stageSize), onPostTapped(std::move(onPostTapped))
{
    setName("route");
    setPosition(stageCenter);
    // The inner group undoes the centring, so that strip coordinates count from the stage's
    // corner. Tiles come first in the strip and posts last, which keeps the boat above the river
    // and below the posts.
    strip = newGroup(newGroup(this, -stageCenter.x, -stageCenter.y));
    for (auto& tile : tiles)
        tile = newImage(strip, "assets/image/scene/trade/river.jpg", stageCenter.x, 0);
    newImage(strip, "assets/image/scene/trade/estuary.jpg", stageCenter.x, estuaryY);
    boat = newImage(strip, tradeArt("boat/boat"));
    boat->setName("boat");
    boat->setScale(boatScale);
    posts = newGroup(strip);
}

void RouteMap::jumpTo(int post)
{
    curMap = post;
    setWindow(windowOffsetFor(curMap));
    refreshHouse();
    if (curMap == 1)
        return sail(0);
    // With the route finished the current post is 201, which has no course; the boat then rests at
    // the pier of post 200.
    const Leg pier = getBoatTravelInfo(std::min(curMap, postCount)).at(0);
    boat->setPosition(pier.from);
    boat->setRotation(0);
    setHeading(pier.state);
}

void RouteMap::sailAfterWin(int post)
{
    // Only a step to the very next post is sailed. Anything else, the finished route included, is
    // a jump.
    if (post != curMap + 1 || post > postCount)
        return jumpTo(post);
    const int won = std::exchange(curMap, post);
    if (pageOf(won) == pageOf(curMap)) {
        refreshHouse();
    } else {
        // The old page stays in view until the boat has left it, so its current post is marked by
        // hand here instead of by a rebuild.
        if (current)
            current->markPassed();
        after(pageTurnTime, [this] { refreshHouse(); });
    }
    // Post 1 has its own offset of -400, and the map starts gliding to 0 at once, along with the
    // boat.
    if (won == 1)
        scrollRouteMap();
    sail(won);
}

void RouteMap::setWindow(float offset)
{
    strip->setY(offset);
    // An offset of one and a half pages puts the tiles on pages 1 and 2. Below 0, as during the
    // sail-in, they stay on pages 0 and 1.
    float page = std::max(std::floor(offset / pageHeight), 0.f);
    for (const auto& tile : tiles)
        tile->setY(-pageHeight * page++);
    showWhatTheWindowHolds();
}

// The first pass sets every marker afresh and the second only hides, so their order matters. It
// runs on each step of a scroll, which lets posts appear as they come into the window.
void RouteMap::showWhatTheWindowHolds()
{
    // The page's other screen lies beyond the window until the boat sails there.
    for (const auto& marker : posts->children())
        marker->setVisible(marker->contentBounds().overlaps(stageRect));
    // A post ahead whose name would lie under the bars is left out whole, rather than show a nameless building there.
    for (const auto& marker : ahead)
        if (marker && strip->y() + marker->nameY() <= barsBottom)
            marker->setVisible(false);
}

void RouteMap::scrollRouteMap()
{
    animations::changeValue(strip, {.fromValue = strip->y(),
                                    .toValue = windowOffsetFor(curMap),
                                    .time = scrollTime,
                                    .onChange = [this](double offset) { setWindow(static_cast<float>(offset)); }});
}

void RouteMap::refreshHouse()
{
    posts->removeChildren();
    ahead.clear();
    if (curMap > postCount)
        gUI::toast("Все торговые связи на сегодня налажены, возвращайтесь завтра");
    const auto table = serverData().table<TradeLevelRow>();
    // The page's posts ahead stand in grey, so that every island of the map has its name.
    const int first = pageOf(curMap) * postsPerPage + 1;
    // For post 25 this covers 21 to 40, unless the table ends sooner. For 201 it covers 181 to
    // 200, all of them passed.
    for (int post = first; post <= std::min({first + postsPerPage - 1, postCount, table.size()}); ++post) {
        const TradeLevelRow& row = table.at(post);
        // The row is captured by copy, so a later tap does not depend on the table's reference.
        const auto marker = posts->add<PostMarker>(row, getCityPoint(post), [row, this] { onPostTapped(row); });
        if (post < curMap)
            marker->markPassed();
        else if (post > curMap) {
            marker->markAhead();
            ahead.push_back(marker);
        } else
            current = marker;
    }
    showWhatTheWindowHolds();
}

void RouteMap::setHeading(Heading heading)
{
    const Rect source = boatFrames[static_cast<std::size_t>(heading)];
    // The size follows the source, or pictures of different shapes would be stretched into one.
    boat->setFrame({.picture = boat->frame().picture, .source = source, .size = source.size()});
}

void RouteMap::sail(int fromPost)
{
    gMusic().playEffect("boat");
    moveBoat(getBoatTravelInfo(fromPost), 0, ui::touchShield("the boat sails"));
}

void RouteMap::moveBoat(Course course, std::size_t index, Guard shield)
{
    // Also ends an empty course, so the guard is released either way.
    if (index >= course.size())
        return shield.release();
    const Leg leg = course[index];
    // The last of several legs turns the boat back to 0, ready for its resting picture. A course
    // of one leg keeps its angle.
    const bool straightensUp = index > 0 && index + 1 == course.size();
    boat->setPosition(leg.from);
    boat->setRotation(0);
    setHeading(leg.tState);
    boat->tween({.x = leg.to.x,
                 .y = leg.to.y,
                 .rotation = straightensUp ? 0 : countCuttingAngle(leg),
                 .time = static_cast<Millis>(millisPerUnit * mathlib::pGetDistance(leg.from, leg.to)),
                 .onComplete = [=, this] {
                     setHeading(leg.objState);
                     if (leg.isMoveMap)
                         scrollRouteMap();
                     // Not held up by the scroll, so the boat sails on while the map moves.
                     moveBoat(course, index + 1, shield);
                 }});
}

} // namespace dailyWaves
