// The geometry of the trade route: a strip that climbs the screen, twenty posts to a page, and the boat's courses.
#pragma once

#include "engine/geometry.hpp"

#include <vector>

namespace dailyWaves {

constexpr int postCount = 200;
constexpr int postsPerPage = 20;
constexpr int postsPerScreen = 10;
constexpr float pageHeight = 2 * stageSize.height;

/// The boat's pictures, numbered as in the courses.
enum class Heading { up, left, right, upLeft, upRight };

struct Leg {
    /// At rest before it, while sailing it, and on arrival.
    Heading state, tState, objState;
    Point from, to;
    /// After it, the map follows the boat to the next screen.
    bool isMoveMap = false;
};
using Course = std::vector<Leg>;

/// From 0. A finished route stays on its last page.
int pageOf(int post);
/// Where a post's building stands on the strip.
Point getCityPoint(int post);
/// From a post's pier to the next one's, on the strip. From post 0 it is the day's sail-in.
Course getBoatTravelInfo(int post);
/// The rotation that turns the picture in which a leg is sailed onto its direction.
float countCuttingAngle(const Leg& leg);
/// How far down the strip is moved while that post is the current one.
float windowOffsetFor(int post);

} // namespace dailyWaves
