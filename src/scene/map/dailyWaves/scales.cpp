/*
 * Plays out a weighing as two chains that run side by side: coins falling into the pans and the
 * beam swinging. weigh queues the tilts first, then drops the coins, and the first coin to land in
 * the heavy pan starts the swing. Each tilt begins when the beam has finished the last one, and
 * after the final tilt the caller's callback is run. The coins are children of their pan, so the
 * heap moves with it.
 */
#include "scene/map/dailyWaves/scales.hpp"

#include "engine/display/image.hpp"
#include "scene/map/dailyWaves/grind.hpp"
#include "ui/gMusic.hpp"
#include "util/random.hpp"

#include <cmath>
#include <numbers>

namespace dailyWaves {
namespace {

constexpr float armLength = 220;
/// From where a pan hangs to the middle of its dish.
constexpr Point dishAt{0, 262};
constexpr float wobbleAngle = 3;
constexpr Millis wobbleTime = 350;
constexpr Millis appearTime = 100;
constexpr Millis fallTime = 250;
constexpr Millis secondShowerDelay = 1250;

// clang-format off
constexpr Point heapPlaces[] = {
    {-65, 10}, {-40, 16}, {-15, 18}, {0, 20}, {15, 20}, {40, 16}, {65, 10},
    {-85, -8}, {-65, -8}, {-45, -5}, {-25, -8}, {-5, -9}, {20, -8}, {40, -7}, {60, -8}, {78, -7},
    {-85, -30}, {-65, -35}, {-45, -40}, {-25, -41}, {-5, -42}, {20, -45}, {40, -42}, {58, -40}, {75, -35}};
// clang-format on
constexpr Point topPlaces[] = {{-60, -51}, {-30, -62}, {0, -73}, {30, -62}, {60, -51}};

/// The heap in any order, and then its top.
std::vector<Point> getAdjustPos()
{
    std::vector<Point> places(std::begin(heapPlaces), std::end(heapPlaces));
    // Only the 25 places of the heap are shuffled. The five of the top are added afterwards, so
    // coins 26 to 30 always land on a finished heap.
    for (Point& place : places)
        std::swap(place, places[gRandom().between(0, std::ssize(places) - 1)]);
    places.insert(places.end(), std::begin(topPlaces), std::end(topPlaces));
    return places;
}

Pan other(Pan pan)
{
    return pan == Pan::left ? Pan::right : Pan::left;
}

float signOf(Pan pan)
{
    return pan == Pan::left ? -1 : 1;
}

float scatter(int reach)
{
    return static_cast<float>(gRandom().between(-reach, reach));
}

} // namespace

Scales::Scales(float dropHeight) : dropHeight(dropHeight)
{
    newImage(this, tradeArt("stand"), 0, -70)->setAnchor(anchor::top);
    beam = newImage(this, tradeArt("beam"));
    for (const Pan side : {Pan::left, Pan::right}) {
        const auto pan = newGroup(this, signOf(side) * armLength, 0);
        newImage(pan, tradeArt("pan"), 0, -20)->setAnchor(anchor::top);
        piles[static_cast<std::size_t>(side)] = {pan, getAdjustPos()};
    }
}

void Scales::weigh(Pan heavy, bool isClear, Callback<> whenSettled)
{
    onSettled = std::move(whenSettled);
    const Pan light = other(heavy);
    // Directions alternate from here. A clear outcome goes heavy, light, heavy, light and then
    // leans to heavy by 12 degrees; a narrow one starts with light, wobbles six times and leans by
    // 10.
    Pan down = isClear ? heavy : light;
    for (int wobbles = isClear ? 4 : 6; wobbles > 0; --wobbles)
        tilts.push_back({std::exchange(down, other(down)), wobbleAngle, wobbleTime, true});
    tilts.push_back(isClear ? Tilt{heavy, 12, 300, false} : Tilt{heavy, 10, 220, false});

    const auto startSwinging = [this] { swing(0); };
    if (isClear) {
        // The swing starts after 440 ms: 90 of delay, 100 to appear and 250 to fall. The light pan
        // begins with coin 2, so the heavy one is struck first.
        dropCoins(heavy, 1, 9, 90, startSwinging);
        dropCoins(light, 2, 9, 90);
        after(secondShowerDelay, [=, this] {
            // Numbering goes on from the first shower, because a coin's number picks its place in
            // the heap. The heavy pan ends with all 30 places taken and the light one with 11.
            dropCoins(heavy, 10, 30, 30);
            dropCoins(light, 10, 11, 30);
        });
    } else {
        dropCoins(heavy, 1, 25, 100, startSwinging);
        dropCoins(light, 1, 19, 100);
    }
}

void Scales::dropCoins(Pan side, int first, int last, Millis step, const Callback<>& onFirstLanded)
{
    const auto& [pan, places] = pile(side);
    for (int coin = first; coin <= last; ++coin) {
        const Point from{scatter(50), -dropHeight};
        // A coin's number less one is its index, so no shower may go past 30, the count of places.
        const Point to = dishAt + places[coin - 1];
        dropCoin(pan, from, to, coin * step, [then = coin == first ? onFirstLanded : nullptr] {
            gMusic().playEffect("goldDrop");
            tryCall(then);
        });
        // Every odd coin brings a silent twin, set 5 higher and at most 2 aside, which thickens
        // the heap: nine numbers give fourteen coins.
        if (coin % 2 == 1) {
            const Point beside{scatter(2), -5};
            dropCoin(pan, from + beside, to + beside, coin * step, nullptr);
        }
    }
}

void Scales::dropCoin(Handle<Group> pan, Point from, Point to, Millis delay, Callback<> onLanded)
{
    const auto coin = newImage(pan, tradeArt("coin"), from.x, from.y);
    coin->setAlpha(0);
    coin->tween({.alpha = 1, .time = appearTime, .delay = delay});
    // The fall waits until the coin has fully appeared, and the coin is unseen before its delay is
    // over.
    coin->tween({.x = to.x,
                 .y = to.y,
                 .time = fallTime,
                 .delay = delay + appearTime,
                 .easing = easing::inQuad,
                 .onComplete = std::move(onLanded)});
}

void Scales::swing(std::size_t index)
{
    if (index == tilts.size())
        return onSettled();
    const Tilt tilt = tilts[index];
    const float radians = tilt.angle * std::numbers::pi_v<float> / 180;
    // Both pans shift towards the rising side, as the slack is taken off the same amount. At 12
    // degrees that amount is about 22.7: the sinking pan moves inward by all of it, the rising one
    // outward by 9.7, and they go about 46 down and up.
    const float inward = 232 - 214 * std::cos(radians);
    const float drop = armLength * std::sin(radians);
    for (const Pan side : {Pan::left, Pan::right}) {
        const bool isDown = side == tilt.down;
        const float slack = !isDown ? 13 : tilt.isWobble ? 10 : 0;
        pile(side).pan->tween({.x = signOf(side) * armLength - signOf(tilt.down) * (inward - slack),
                               .y = (isDown ? drop : -drop) - (side == Pan::right ? 3.f : 0.f),
                               .time = tilt.time});
    }
    // Beam and pans share one duration, so the beam's end can stand for all three and start the
    // next tilt.
    beam->tween(
        {.rotation = signOf(tilt.down) * tilt.angle, .time = tilt.time, .onComplete = [=, this] { swing(index + 1); }});
}

} // namespace dailyWaves
