/*
 * Shows the outcome of a fight as a stack of lines and awards on a plate that fits them. Callers
 * first fill the body, then call `frame`, which stacks it, measures it and builds plate, rays and
 * banner around it. The closing hint comes last, because it is placed by the plate's bottom edge.
 */
#include "gamelib/battle/resultPopup.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gColor.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace battle {
namespace {

constexpr float panelWidth = 710;
constexpr float headRoom = 84;
constexpr float footRoom = 48;
constexpr Millis raysTurn = 20'000;
constexpr float goOnGap = 40;

} // namespace

std::string bannerPath(std::string_view name)
{
    return fmt::format("assets/image/battle/banner/{}.png", name);
}

ResultPopup::ResultPopup(int level, float dim)
    : Popup({.level = level, .dim = dim, .closesOnTap = true}), body(newGroup(panel))
{
    setName("result");
}

void ResultPopup::addLine(std::vector<TextRun> runs, float size)
{
    ui::newText({.parent = body, .texts = std::move(runs), .size = size, .lineGap = 5, .width = bodyWidth});
}

void ResultPopup::addAwards(gUI::AwardGridOptions options)
{
    // Returning early keeps an empty grid from adding a gap to the stack.
    if (options.awards.empty())
        return;
    // Parent, row limit, size and gap are set here, whatever the caller put into the options.
    options.parent = body;
    options.maxRows = 4;
    options.size = 104;
    options.gap = 24;
    gUI::createAwardGrid(options);
}

void ResultPopup::frame(std::string_view banner, bool isWin, std::string_view particles)
{
    // Only what is in the body by now is stacked and counted in the plate's height.
    const Rect content = layout::column(body->childHandles(), {.gap = 22});
    const float top = content.top - headRoom;
    const float bannerY = top - 12;
    const auto plate = gUI::createPlate({.parent = panel,
                                         .kind = gUI::PlateKind::panel,
                                         .width = panelWidth,
                                         .height = content.height() + headRoom + footRoom,
                                         .y = top,
                                         .anchor = anchor::top});
    // With contents from -150 to 150 the plate starts at -234 and ends at 198, and the hint then
    // stands at 238.
    plateBottom = top + content.height() + headRoom + footRoom;
    plate->setGray(!isWin);
    plate->toBack();
    if (isWin) {
        const auto rays = newImage(panel, "assets/image/awards/rays.png", 0, bannerY);
        animations::circle(rays, raysTurn);
        // Sent back after the plate, so the rays lie behind it and show around its edges.
        rays->toBack();
    }
    // Added after the body and not sent back, so the banner stays in front.
    newImage(panel, bannerPath(banner), 0, bannerY)->setName(std::string(banner));
    if (!particles.empty())
        particleDesigner::newEmitter(panel, particles, 0, bannerY);
}

// Before `frame` has run `plateBottom` is still 0, and the line would land at 40, over the
// contents.
void ResultPopup::addGoOnLine()
{
    ui::newStrokeText({.parent = panel,
                       .name = "goOn",
                       .text = "Нажмите на свободное место, чтобы продолжить",
                       .size = 24,
                       .color = gColor::muted,
                       .y = plateBottom + goOnGap});
}

} // namespace battle
