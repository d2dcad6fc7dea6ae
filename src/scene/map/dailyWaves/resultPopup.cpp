/*
 * Shows a report on a panel that grows with its contents up to a limit, past which the contents
 * scroll. The body is built first, because its height decides the room, and the room decides where
 * the panel, banner, rays and particles go. The panel and the rays are then sent behind what was
 * made before them.
 */
#include "scene/map/dailyWaves/resultPopup.hpp"

#include "engine/effects/emitter.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/names.hpp"
#include "scene/map/dailyWaves/grind.hpp"

namespace dailyWaves {
namespace {

// Indexed by Banner, so both must keep the same order.
constexpr const char* bannerNames[] = {"victory", "defeat", "quickBattle", "instantTrade"};
constexpr Size mostRoom{640, 700};
/// From the body to the top of its panel, where the banner lies, and to the foot.
constexpr float above = 90, below = 50;

} // namespace

ResultPopup::ResultPopup(const Report& report) : Popup({.closesOnTap = true})
{
    setName("result");
    const bool isWin = report.banner != Banner::defeat;
    gMusic().playEffect(isWin ? "fight_success" : "fight_fail");

    // A defeat swaps the whole report for one line of comfort, so anything else it carried is not
    // shown.
    const auto body = addBody(isWin ? report : Report{.lines = {"Будьте старательнее!"}});
    // A body 300 high gives a room from -105 to 195. The plate then starts 90 higher, at -195, and
    // is 440 high, so it ends at 245.
    const Rect room = Rect::around({0, above / 2}, {mostRoom.width, std::min(body->height(), mostRoom.height)});
    if (body->height() > mostRoom.height) {
        newScrollView(panel, {.area = room})->content()->insert(body);
        // The body is laid out around x 0, while the scrolled content is measured from its left
        // edge, hence the shift by half the width.
        body->setX(room.width() / 2);
    } else {
        // The body's column is anchored at its top, so placing its origin at the top of the room
        // is enough.
        body->setY(room.top);
    }

    const float top = room.top - above;
    const auto plate = gUI::createPlate({.parent = panel,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 700,
                                         .height = above + room.height() + below,
                                         .y = top,
                                         .anchor = anchor::top});
    plate->toBack();
    const std::string banner = bannerNames[static_cast<std::size_t>(report.banner)];
    newImage(panel, wavesArt("banner/" + banner), 0, top - 10)->setName(banner);
    if (isWin) {
        const auto rays = newImage(panel, "assets/image/awards/rays.png", 0, top - 10);
        // Sent back after the plate, so the rays end up behind it and show only around its edges.
        rays->toBack();
        animations::circle(rays, 24'000);
        particleDesigner::newEmitter(panel, "assets/particle/3.json", 0, top);
    }
}

// Stacks the parts in the order they are created. An empty list of gains or awards adds no group
// at all, so the column leaves no double gap for it.
Handle<Group> ResultPopup::addBody(const Report& report)
{
    const auto body = newGroup(panel);
    for (const std::string& line : report.lines)
        ui::newText({.parent = body, .text = line, .size = 26, .lineGap = 6, .fitWidth = mostRoom.width});
    if (!report.gains.empty()) {
        const auto gains = newGroup(body);
        for (const std::string& gain : report.gains)
            ui::newText({.parent = gains, .text = gain, .size = 26, .color = gColor::green});
        layout::row(gains->childHandles(), {.gap = 50});
        gains->shrinkToFit(mostRoom);
    }
    if (!report.written.empty()) {
        const Size cell{mostRoom.width / 2, 35};
        const auto lines = newGroup(body);
        for (const AwardEntry& award : report.written)
            ui::newText({.parent = lines,
                         .text = gFunc::getAwardToFullStr({award}),
                         .color = gColor::yellow,
                         .fitWidth = cell.width - 16});
        layout::grid(lines->childHandles(), {.columns = 2, .cell = cell, .gap = 0, .centersLastRow = true});
    }
    if (!report.pictured.empty())
        gUI::createAwardGrid(
            {.parent = body, .awards = report.pictured, .columns = 4, .hasGlow = false, .size = 110, .gap = 20});
    layout::column(body->childHandles(), {.gap = 22, .anchor = anchor::top});
    return body;
}

} // namespace dailyWaves
