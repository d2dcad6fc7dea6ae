/*
 * Creates all ten flowers once and lays them in a row, so that a refresh only shows or hides them.
 */
#include "scene/map/outings/luckFlowers.hpp"

#include "scene/map/outings/places.hpp"
#include "ui/layout.hpp"

namespace outings {
namespace {

constexpr int luckPerFlower = 10;

} // namespace

LuckFlowers::LuckFlowers(Point at)
{
    setPosition(at);
    layout::Objects slots;
    for (auto& flower : flowers) {
        const auto slot = newGroup(this);
        newImage(slot, artPath("flowerSlot"));
        flower = newImage(slot, artPath("flower"));
        slots.push_back(slot);
        flower->setName(fmt::format("flower{}", slots.size()));
    }
    layout::row(slots, {.gap = 2});
}

void LuckFlowers::refresh(int luck)
{
    // A flower needs luck above its lower bound: 40 lights four, 41 lights five and 0 none.
    for (int i = 0; i < std::ssize(flowers); ++i)
        flowers[i]->setVisible(luck > i * luckPerFlower);
}

} // namespace outings
