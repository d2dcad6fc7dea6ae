/*
 * Turns a report into the body of the result popup, from top to bottom: plain lines, green gains,
 * written awards, then icons. The constructor adds the parts in that order and calls frame last,
 * on both of its paths. A defeat takes the short path and shows one fixed line, whatever else the
 * report holds.
 */
#include "scene/map/dailyWaves/report.hpp"

#include "engine/lists/scrollView.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace dailyWaves {
namespace {

// Indexed by Banner, so the order must stay that of the enum.
constexpr const char* bannerNames[] = {"victory", "defeat", "quickBattle", "instantTrade"};
constexpr float width = battle::ResultPopup::bodyWidth;
constexpr Size writtenCell{width / 2 - 10, 35};
/// The half of a row tells that there are more.
constexpr float mostWrittenHeight = 5.5f * writtenCell.height;

void addGains(Handle<Group> body, const std::vector<std::string>& texts)
{
    const auto gains = newGroup(body);
    for (const std::string& gain : texts)
        ui::newText({.parent = gains, .text = gain, .size = 26, .color = gColor::green});
    layout::row(gains->childHandles(), {.gap = 50});
    // The row's own height is passed as the limit, so only too great a width makes it shrink.
    gains->shrinkToFit({width, gains->height()});
}

/// A long list scrolls by itself, so that the icons below it stay in sight.
void addWritten(Handle<Group> body, const Awards& awards)
{
    const auto list = newGroup(body);
    const auto lines = newGroup(list);
    for (const AwardEntry& award : awards)
        ui::newText({.parent = lines,
                     .text = gFunc::getAwardToFullStr({award}),
                     .color = gColor::yellow,
                     .fitWidth = writtenCell.width - 16});
    const Rect covered =
        layout::grid(lines->childHandles(), {.columns = 2, .cell = writtenCell, .gap = 0, .centersLastRow = true});
    // Ten awards make five rows, 175 high, which is under the limit of 192.5 and stays as it is.
    // An eleventh adds a sixth row, 210 high, and the list scrolls.
    if (covered.height() <= mostWrittenHeight)
        return;

    const Rect window = Rect::around({}, {covered.width(), mostWrittenHeight});
    gUI::createPlate({.parent = list, .kind = gUI::PlateKind::well, .width = width, .height = window.height() + 20});
    newScrollView(list, {.area = window})->content()->insert(lines);
    // The grid's top left corner is moved to the origin of the scrolled content, or its first rows
    // and left column could lie outside the window.
    lines->setPosition(-covered.left, -covered.top);
    // Bounds are pinned to the plate, so that the rows scrolled out of sight do not count towards
    // the list's height.
    list->fixBounds(Rect::around({}, {width, window.height() + 20}));
}

} // namespace

ReportPopup::ReportPopup(const Report& report)
{
    const std::string_view banner = bannerNames[static_cast<std::size_t>(report.banner)];
    if (report.banner == Banner::defeat) {
        gMusic().playEffect("fight_fail");
        addLine({{"В следующий раз получится!"}});
        frame(banner, false);
        return;
    }
    gMusic().playEffect("fight_success");
    for (const std::string& line : report.lines)
        ui::newText({.parent = body, .text = line, .size = 26, .lineGap = 6, .fitWidth = bodyWidth});
    addGains(body, report.gains);
    if (!report.written.empty())
        addWritten(body, report.written);
    addAwards({.awards = report.pictured, .columns = 4, .hasGlow = false});
    frame(banner, true, battle::victoryParticles);
}

} // namespace dailyWaves
