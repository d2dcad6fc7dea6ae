#include "scene/map/cityMap/scenery.hpp"

#include "engine/render/renderer.hpp"
#include "gamelib/figures/effects.hpp"
#include "util/random.hpp"

#include <array>
#include <fmt/format.h>

namespace cityMap {
namespace {

constexpr float farSpeed = 0.6f, middleSpeed = 0.8f;
constexpr float middleTop = 280;

constexpr Point clouds[] = {{500, 400}, {1330, 290}, {2050, 360}, {2900, 320}};
/// A cloud leaves this far short of the right edge, and comes back this far beyond the left one.
constexpr float cloudExit = 200, cloudEntry = 300;

/// A stretch of a street or of the lake that nothing stands in front of.
struct Route {
    float y = 0;
    float west = 0, east = 0;
    int travellers = 1;
};
constexpr Route streets[] = {{779, 905, 1560, 4},  {786, 1350, 2000, 4}, {950, 1480, 1990, 4},
                             {992, 2170, 2400, 2}, {772, 2160, 2330, 1}, {1082, 960, 1420, 3}};
constexpr Route fairways[] = {{1060, 2990, 3440}, {690, 3160, 3460}};
constexpr int walkerLooks = 8;
/// In units a second.
constexpr float walkingSpeed = 13, sailingSpeed = 6;

float uniform(double low, double high)
{
    return static_cast<float>(gRandom().uniform(low, high));
}

constexpr std::string_view farPicture = "assets/image/city/far.jpg";

std::string picture(std::string_view name)
{
    return fmt::format("assets/image/city/{}.png", name);
}

/// Goes up and down its route from a random point. Its picture faces east.
Handle<Image> addTraveller(Handle<Group> layer, const std::string& path, Route route, float speed)
{
    const auto mover = newGroup(layer, route.west, route.y);
    const auto body = newImage(mover, path);
    body->setAnchor(anchor::bottom);
    const float length = route.east - route.west;
    mover->eachFrame([=, start = uniform(0, 2 * length), pace = speed * uniform(0.8, 1.3)] {
        const auto along = static_cast<float>(std::fmod(start + pace * scheduler().now() / 1000, 2 * length));
        mover->setX(route.east - std::abs(along - length));
        mover->setScale(along < length ? 1 : -1, 1);
    });
    return body;
}

void addLife(Handle<Group> layer)
{
    gUI::createEffectSprite({.parent = layer, .name = "maque", .x = 305, .y = 714, .time = 1000, .loop = forever});
    int walkers = 0;
    for (const Route& street : streets)
        for (int i = 0; i < street.travellers; ++i) {
            const auto path = picture(fmt::format("life/walker{}", walkers++ % walkerLooks + 1));
            addTraveller(layer, path, street, walkingSpeed)
                ->tween({.y = -1.5f, .time = 230 + 7 * walkers, .iterations = forever, .isYoyo = true});
        }
    for (int junks = 0; const Route& fairway : fairways)
        addTraveller(layer, picture(fmt::format("life/junk{}", ++junks)), fairway, sailingSpeed);
}

} // namespace

void prepareScenery()
{
    const std::array layers{std::string(farPicture), picture("middle"), picture("near")};
    renderer().prepareAhead(layers);
    // The hub that most screens close back to: given up under a full budget, the layers were decoded again in the
    // first frame of every return.
    for (const std::string& layer : layers)
        renderer().keep(pictures().get(layer));
}

void addScenery(hud::Panorama& city)
{
    newImage(city.addLayer(farSpeed), std::string(farPicture))->setAnchor(anchor::topLeft);
    newImage(city.addLayer(middleSpeed), picture("middle"), 0, middleTop)->setAnchor(anchor::topLeft);
    const auto near = city.addLayer();
    newImage(near, picture("near"), 0, stageSize.height)->setAnchor(anchor::bottomLeft);
    addLife(near);
}

void addClouds(hud::Panorama& city)
{
    const auto layer = city.addLayer();
    for (int number = 0; const Point start : clouds) {
        const auto cloud = newImage(layer, picture(fmt::format("cloud{}", ++number)), start.x, start.y);
        // The speeds are in units a frame.
        cloud->eachFrame([cloud, speed = uniform(0.1, 0.6), last = scheduler().now()]() mutable {
            const double now = scheduler().now();
            cloud->moveBy(speed * static_cast<float>((now - last) / frameMillis), 0);
            last = now;
            if (cloud->x() > cityWidth - cloudExit) {
                cloud->setX(-cloudEntry - cloud->width() / 2);
                speed = uniform(0.2, 1.2);
            }
            // It thins out before it leaves, which is still in view.
            cloud->setAlpha((cityWidth - cloudExit - cloud->x()) / cloudExit);
        });
    }
}

} // namespace cityMap
