/*
 * Draws a pair of sliding doors over a picture of a hall and moves them with tweens. Opening hides
 * the button, blocks touches and calls back once the halves have come to rest; shutting brings the
 * button back after they have met. All pictures come from one folder and are told apart by the
 * panel's art name.
 */
#include "scene/map/rankings/doorPanel.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"

#include <fmt/format.h>

namespace rankings {
namespace {

constexpr Millis slideTime = 700;
constexpr float halfWidth = DoorPanel::size.width / 2;
/// How far each half goes, so that the hall shows between them.
constexpr float opening = 300;

std::string doorArt(std::string_view art, std::string_view part)
{
    return fmt::format("assets/image/scene/rank/{}_{}.png", art, part);
}

} // namespace

DoorPanel::DoorPanel(const DoorOptions& options)
{
    setName(options.name);
    setPosition({stageCenter.x, options.y});
    backing = newImageRect(this, doorArt(options.art, "hall"), size);
    // Each half is 355 wide and centred 177.5 from the middle, so their inner edges meet at x = 0.
    // open and shut count from the same rest positions.
    halves[0] = newImageRect(this, doorArt(options.art, "left"), {halfWidth, size.height}, -halfWidth / 2);
    halves[1] = newImageRect(this, doorArt(options.art, "right"), {halfWidth, size.height}, halfWidth / 2);
    button = gUI::createCommonButton({.parent = this,
                                      .name = "open",
                                      .text = options.text,
                                      .path = doorArt(options.art, "button"),
                                      .size = 30,
                                      // Wide enough for «Межсерверный рейтинг», the name its ranking's window takes.
                                      .width = 360,
                                      .height = 96,
                                      .onRelease = options.onPress});
}

void DoorPanel::open(Callback<> onOpen)
{
    // Keeps touches off during the slide. The guard is copied into the callback, which releases it
    // before `onOpen` runs, so whatever that opens can be touched. Both tweens last equally long,
    // so one callback serves for the two.
    const Guard shield = ui::touchShield("rankings.doors");
    button->setVisible(false);
    halves[0]->tween({.x = -halfWidth / 2 - opening, .time = slideTime});
    halves[1]->tween({.x = halfWidth / 2 + opening, .time = slideTime, .onComplete = [shield, onOpen] {
                          shield.release();
                          onOpen();
                      }});
}

void DoorPanel::shut()
{
    halves[0]->tween({.x = -halfWidth / 2, .time = slideTime});
    halves[1]->tween({.x = halfWidth / 2, .time = slideTime, .onComplete = [this] {
                          button->setVisible(true);
                          animations::seal(button);
                      }});
}

void DoorPanel::setGray(bool isGray)
{
    backing->setGray(isGray);
    for (const auto& half : halves)
        half->setGray(isGray);
    // Changes the look alone; the handler is left in place.
    button->setGray(isGray);
}

} // namespace rankings
