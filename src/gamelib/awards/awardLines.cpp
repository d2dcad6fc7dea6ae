/*
 * Builds an award or a price as one line: a small icon with text beside it, both scaled from the
 * point size in the options. The gain line is the plain award line with a trail put behind it. The
 * cost line alone stays live, as it listens to the player model and rewrites its numbers on each
 * change, while the others show what was true when they were built.
 */
#include "gamelib/awards/awardLines.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

/// An icon's side for each point of the text beside it.
constexpr float iconPerPoint = 1.75f;
/// Between a needed item's icon and its words.
constexpr float needGap = 10;

/// The label of an attribute fruit already says how much it gives.
bool labelStatesGain(const AwardEntry& award)
{
    // The kind is tested first, so `sub` is looked up as a format number only for a servant award.
    // A match leaves the icon without a signed amount.
    return award.kind == AwardKind::servant &&
           ServantPropRow::byFormatNum(serverData().table<ServantPropRow>(), award.sub);
}

} // namespace

Handle<Group> createAwardEffect(const AwardLineOptions& options)
{
    const auto line = ui::place<Group>(options);
    const auto icon = createAwardIcon(line, options.award, iconPerPoint * options.size);
    Handle<Text> amount;
    if (!labelStatesGain(options.award))
        amount = ui::newStrokeText({.parent = line,
                                    .text = numlib::signedGrouped(options.award.amount),
                                    .size = options.size,
                                    .color = options.color,
                                    .isBold = true,
                                    .strokeColor = gColor::black,
                                    .offset = 2});
    layout::row({icon, amount}, {.gap = 10});
    return line;
}

Handle<Group> createGainLine(AwardLineOptions options)
{
    // The trail runs out past either end of the line.
    constexpr float trailOverhang = 180;
    if (options.name.empty())
        options.name = "gain";
    const auto line = createAwardEffect(options);
    line->mayOverlap = true;
    const auto trail = newImageRect(line, "assets/image/awards/trail.png",
                                    {line->width() + trailOverhang, iconPerPoint * options.size});
    trail->setName("trail");
    trail->toBack();
    return line;
}

CostLine::CostLine(CostLineOptions given) : options(std::move(given))
{
    if (!options.text.empty())
        caption =
            ui::newStrokeText({.parent = this, .text = options.text, .size = options.size, .color = gColor::muted});
    numbers = ui::newStrokeText({.parent = this, .name = "numbers", .size = options.size});
    // This ends in `showNumbers`, which writes to `numbers`, so that text has to exist first.
    setCost(options.cost);
    userModel().changed.connect(this, [this] { showNumbers(); });
}

void CostLine::setCost(const AwardEntry& cost)
{
    // The constructor passes `options.cost` itself, so `cost` may be the stored entry. On that
    // first call `icon` is still empty.
    options.cost = cost;
    icon.remove();
    icon = createAwardIcon(this, cost, iconPerPoint * options.size);
    showNumbers();
}

bool CostLine::isAffordable() const
{
    return heldNumber(options.cost) >= options.cost.amount;
}

void CostLine::showNumbers()
{
    const Color enough = options.showsHeld ? gColor::green : gColor::lightWhite;
    // With a price of 5, holding 3 gives the warning colour in both forms. Holding exactly 5 is
    // enough, and gives green beside the held count or light white for the price alone.
    const Color color = isAffordable() ? enough : gColor::warning;
    if (options.showsHeld) {
        numbers->setRuns(
            {{russian::timesHeld(getFormatName(options.cost), options.cost.amount, heldNumber(options.cost)), color}});
    } else {
        numbers->setRuns({{numlib::YW(options.cost.amount), color}});
    }
    layout::row({caption, icon, numbers}, {.gap = 6});
}

Handle<CostLine> createCostLine(const CostLineOptions& options)
{
    return ui::place<CostLine>(options, options);
}

Handle<Group> createNeedLine(const NeedLineOptions& options)
{
    const auto line = newGroup(options.parent, options.x, options.y);
    line->setName(options.name);
    // The icon is placed by its centre and the text by its left end. At the default sizes these
    // are 25 and 60, which leaves the text 340 of the 400.
    createIconWithNum({.parent = line,
                       .award = options.need,
                       .showsAmount = false,
                       .size = options.iconSize,
                       .x = options.iconSize / 2});
    const Amount held = heldNumber(options.need);
    ui::newText({.parent = line,
                 .text = russian::timesHeld(getFormatName(options.need), options.need.amount, held),
                 .size = options.size,
                 .color = held >= options.need.amount ? gColor::green : gColor::red,
                 .fitWidth = options.width - options.iconSize - needGap,
                 .x = options.iconSize + needGap,
                 .anchor = anchor::left});
    return line;
}

} // namespace gUI
