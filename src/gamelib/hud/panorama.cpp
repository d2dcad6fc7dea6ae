#include "gamelib/hud/panorama.hpp"

#include "model/userModel.hpp"
#include "ui/animations.hpp"

namespace hud {
namespace {

constexpr float arrowInset = 34;

struct PanoramaMemo {
    std::map<std::string, float> offsets;
};

} // namespace

Panorama::Panorama(PanoramaOptions given) : options(std::move(given))
{
    setName(options.name);
    view = newScrollView(this, {.area = stageRect,
                                .axes = ScrollAxes::horizontal,
                                .bounces = false,
                                .contentSize = Size{options.width, stageSize.height}});
    scenery = newGroup(view->content());
    signs = newGroup(view->content());
    leftArrow = addArrow("leftArrow", arrowInset, -1);
    rightArrow = addArrow("rightArrow", stageSize.width - arrowInset, 1);

    setOffset(sceneData<PanoramaMemo>().offsets.try_emplace(options.name, options.startX).first->second);
    view->setListener([this](Point) { follow(); });
    follow();
}

Handle<Group> Panorama::addArrow(std::string name, float x, float direction)
{
    const auto arrow = newGroup(this, x, options.arrowY);
    arrow->setName(std::move(name));
    newImage(arrow, "assets/image/hud/arrow.png")->setScale(direction, 1);
    animations::breathingScale(arrow, {.hideScale = 0.85f});
    return arrow;
}

Handle<Group> Panorama::addLayer(float speed)
{
    const auto group = newGroup(scenery, (speed - 1) * offset());
    layers.push_back({group, speed});
    return group;
}

Handle<Hotspot> Panorama::addHotspot(HotspotOptions hotspot)
{
    if (!hotspots)
        hotspots = addLayer();
    return hotspots->add<Hotspot>(std::move(hotspot), signs);
}

void Panorama::scrollTo(std::string_view hotspot, Millis time)
{
    if (hotspots)
        view->scrollToItem(hotspots->find(hotspot), {.edge = ScrollEdge::center, .time = time});
}

void Panorama::lockAt(float x)
{
    setOffset(x);
    view->setIsLocked(true);
}

void Panorama::follow()
{
    const float x = offset();
    for (const Layer& layer : layers)
        layer.group->setX((layer.speed - 1) * x);
    leftArrow->setVisible(x < options.leftArrowBelow);
    rightArrow->setVisible(x > options.rightArrowAbove.value_or(view->endPosition().x + 20));
    sceneData<PanoramaMemo>().offsets[options.name] = x;
    scrolled.emit(x);
}

} // namespace hud
