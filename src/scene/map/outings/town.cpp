/*
 * Builds a horizontally scrolling picture in layers and lets the caller steer it to a building.
 * The constructor stacks the layers from back to front, makes a tappable picture and a name plate
 * for each row of the place table, and keeps the pictures in a map by place number. The scroll and
 * the swell look their building up there with at(), which throws for a place that the table lacks.
 */
#include "scene/map/outings/town.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "util/random.hpp"

namespace outings {
namespace {

constexpr Size townSize{3951, 830};
constexpr float startX = -936;
/// The share of the scrolling by which the far town and the clouds lag behind.
constexpr float farLag = 0.3f;
constexpr float swell = 0.3f;
constexpr Millis scrollTime = 1000;

constexpr int cloudCount = 5;
constexpr float cloudY = 90;
constexpr float cloudSpread = 50;

float randomUpTo(float limit)
{
    return static_cast<float>(gRandom().uniform(0, limit));
}

/// A layer as wide as the town, along its bottom edge.
void addStrip(Handle<Group> parent, std::string_view name)
{
    newImage(parent, artPath(name), 0, townSize.height)->setAnchor(anchor::bottomLeft);
}

} // namespace

Town::Town(const Callback<const PlaceRow&>& onTap)
{
    setName("town");
    view =
        newScrollView(this, {.area = area, .axes = ScrollAxes::horizontal, .bounces = false, .contentSize = townSize});
    const auto far = newImage(view->content(), "assets/image/outings/far.jpg");
    far->setAnchor(anchor::topLeft);
    addStrip(view->content(), "ground");

    // The plates get a group of their own so that fadeLabels() can fade them all at once.
    plates = newGroup(view->content());
    // [=] copies the row itself, not the reference, so each tap callback owns what it passes on.
    for (const PlaceRow& place : clientData().table<PlaceRow>())
        addBuilding(place, plates, [=] { onTap(place); });
    addStrip(view->content(), "foreground");

    const auto clouds = newGroup(view->content());
    for (int i = 0; i < cloudCount; ++i)
        addCloud(clouds);
    // The group was made before the pictures, so without this they, the foreground and the clouds
    // would cover the names.
    plates->toFront();

    view->setListener([=](Point offset) {
        // At an offset of -1000 the layer moves 300 to the right within the content, so on screen
        // it shifts by only 700.
        far->setX(-farLag * offset.x);
        clouds->setX(far->x());
    });
    view->setContentPosition({startX, 0});
}

void Town::fadeLabels(bool isShown, Millis time)
{
    // A fade still running would go on pulling alpha towards its own end.
    plates->cancelTweens();
    plates->tween({.alpha = isShown ? 1.f : 0.f, .time = time});
}

void Town::addBuilding(const PlaceRow& place, Handle<Group> plates, Callback<> onTap)
{
    const auto picture =
        newImage(view->content(), artPath(fmt::format("building/{}", place.place)), place.at.x, place.at.y);
    buildings[place.place] = picture;
    const auto plate = gUI::createPlate({.parent = plates,
                                         .text = place.title,
                                         .kind = gUI::PlateKind::ribbon,
                                         .size = 20,
                                         .height = 42,
                                         .x = place.at.x,
                                         .y = picture->boundsInParent().top - 24});
    animations::upDownAction(plate);
    gFunc::setTap(picture, onTap, {.name = fmt::format("building{}", place.place), .pressedScale = 1 + swell});
    gFunc::setTap(plate, onTap, {.pressedScale = 1 + swell});
}

void Town::addCloud(Handle<Group> band)
{
    // The height falls between 90 - 50 = 40 and 40 + 100 = 140.
    const auto cloud = newImage(band, artPath("cloud"), randomUpTo(townSize.width),
                                cloudY - cloudSpread + randomUpTo(2 * cloudSpread));
    cloud->eachFrame([cloud, speed = randomUpTo(1)]() mutable {
        cloud->moveBy(speed, 0);
        // Half a width past either edge hides the cloud whole, so its jump back to the left is not
        // seen.
        if (cloud->x() > townSize.width + cloud->width() / 2) {
            cloud->setX(-cloud->width() / 2);
            speed = randomUpTo(1);
        }
    });
}

void Town::scrollToBuild(int place, Callback<> onComplete)
{
    // A building at x 1000 gives 375 - 1000 = -625, the content position that centres it in the
    // 750-wide view.
    view->scrollToPosition(
        {.x = area.width() / 2 - buildings.at(place)->x(), .time = scrollTime, .easing = easing::outSine});
    // The scroll's own completion is lost when anything interrupts it.
    after(scrollTime, std::move(onComplete));
}

void Town::showTouchEffect(int place, Callback<> onComplete)
{
    buildings.at(place)->tween(
        {.scale = 1 + swell, .time = 100, .iterations = 2, .isYoyo = true, .onComplete = std::move(onComplete)});
}

} // namespace outings
