/*
 * Works out places, courses and offsets along the trade route from a post's number. The table
 * describes a single page; a post is reduced to its slot there, and the result is lifted by a page
 * height for each page below it.
 */
#include "scene/map/dailyWaves/route.hpp"

#include "data/clientData.hpp"
#include "engine/mathlib.hpp"

namespace dailyWaves {
namespace {

constexpr float buildingShift = 32;
constexpr float sailInOffset = -400;
/// Clockwise from the top of the screen, by Heading.
constexpr float shownHeadings[] = {0, -90, 90, -60, 60};

/// From 1; 0 for post 0.
int slotOf(int post)
{
    // Post 20 is slot 20 of the first page, and post 21 is slot 1 of the next.
    return post - postsPerPage * pageOf(post);
}

/// The table has the places of the first page.
Point onPageOf(int post, const Value& place)
{
    return {static_cast<float>(place.at(1).number()),
            static_cast<float>(place.at(2).number()) - pageHeight * static_cast<float>(pageOf(post))};
}

Heading headingFrom(const Value& number)
{
    // Clamped because headings serve as indexes into arrays of five.
    return static_cast<Heading>(std::clamp(number.int32(), 0, static_cast<int>(Heading::upRight)));
}

} // namespace

int pageOf(int post)
{
    // Post 0 falls on page 0, and 201, a finished route, on page 9 with post 200.
    return (std::clamp(post, 1, postCount) - 1) / postsPerPage;
}

Point getCityPoint(int post)
{
    return onPageOf(post, clientData().document("tradeRoute")["slots"].at(slotOf(post))) + Point{0, buildingShift};
}

Course getBoatTravelInfo(int post)
{
    // Courses are listed from 1 and the sail-in takes the first place, so slot 1 has the second.
    return clientData().document("tradeRoute")["courses"].at(slotOf(post) + 1).map([=](const Value& leg) {
        return Leg{.state = headingFrom(leg["state"]),
                   .tState = headingFrom(leg["tState"]),
                   .objState = headingFrom(leg["objState"]),
                   .from = onPageOf(post, leg["from"]),
                   .to = onPageOf(post, leg["to"]),
                   .isMoveMap = leg["isMoveMap"].flagOr()};
    });
}

float countCuttingAngle(const Leg& leg)
{
    // Brought between -180 and 180, so that the boat does not spin a full circle. A bearing of -80
    // sailed in the left picture, shown at -90, leaves a rotation of 10.
    const float bearing = std::remainder(mathlib::pGetAngle(leg.to, leg.from) + 90, 360.f);
    return bearing - shownHeadings[static_cast<std::size_t>(leg.tState)];
}

float windowOffsetFor(int post)
{
    // Posts 2 to 10 give 0, 11 to 20 one stage height, and 21 two.
    const int screen = (std::min(post, postCount) - 1) / postsPerScreen;
    return post == 1 ? sailInOffset : stageSize.height * static_cast<float>(screen);
}

} // namespace dailyWaves
