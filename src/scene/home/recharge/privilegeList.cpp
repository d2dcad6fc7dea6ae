/*
 * Draws a scrolling table with one box per VIP level, counted upwards from level 1.
 * `addPrivilegeList` finds the number of levels and one common box height, then hands the row view
 * a function that fills a row when asked. `addBox` draws the plate, `addHead` its heading, and
 * `privilegesOf` supplies the lines below. Whether the player has reached the level decides the
 * plate, the colours and the gray heading.
 */
#include "scene/home/recharge/privilegeList.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace recharge {
namespace {

constexpr float headHeight = 96, lineHeight = 40, footHeight = 26, boxGap = 12;
constexpr float sideMargin = 36;

struct Privilege {
    std::string before;
    std::string value;
    std::string after;
};

// Gives a box both its text and its height, as `addPrivilegeList` counts these lines to size the
// rows. The count must not depend on the level, or the common height would not fit.
std::vector<Privilege> privilegesOf(const VipRow& vip)
{
    std::vector<Privilege> lines{
        {"Открываются при пополнении в сумме на ", russian::counted(vip.minRMB, russian::ingots), ""},
        {"Шанс рождения ребёнка у красавицы: +", numlib::percentText(vip.childProperty), ""},
        {"Лимит сил для прогулок: ", numlib::grouped(vip.physical), ""},
        {"Лимит энергии для свиданий: ", numlib::grouped(vip.energy), ""},
        {"Бесплатных повышений удачи в день: ", numlib::grouped(vip.freeLuck), ""},
        {"Лимит сил для развития наследников: ", numlib::grouped(vip.vitality), ""}};
    // One more line per miracle in the table, all with the same number. With 4 miracles a box has
    // 6 + 4 = 10 lines.
    for (const MiracleRow& miracle : serverData().table<MiracleRow>())
        lines.push_back({fmt::format("Чудо «{}», раз в день: ", miracle.name), numlib::grouped(vip.miracle), ""});
    return lines;
}

constexpr std::string_view headPlate = "assets/image/recharge/rules.png";

void addHead(Handle<Group> box, int vipLV, bool isReached)
{
    const auto head = newGroup(box, 0, box->localBounds().top + headHeight / 2 + 6);
    newImage(head, headPlate);
    // A level that is still to come has no sparkles.
    const layout::Object badge = isReached ? layout::Object(figures::createVipImg(head, vipLV))
                                           : layout::Object(tryImage(head, figures::vipBadgePath(vipLV)));
    if (badge)
        badge->setScale(1.4f);
    head->setGray(!isReached);
}

void addBox(Handle<Group> row, const VipRow& vip, Size size)
{
    const bool isReached = vip.vipLV <= userModel().vipLV;
    const auto box = gUI::createPlate({.parent = row,
                                       .name = fmt::format("vip{}", vip.vipLV),
                                       .kind = isReached ? gUI::PlateKind::panel : gUI::PlateKind::well,
                                       .width = size.width,
                                       .height = size.height});
    addHead(box, vip.vipLV, isReached);

    const Color valueColor = isReached ? gColor::deepYellow : gColor::gray1;
    // Coordinates run from the middle of the box. With 10 lines the height is 96 + 400 + 26 = 522,
    // so the first line is centred at 96 + 20 - 261 = -145 and the next at -105.
    float y = headHeight + lineHeight / 2 - size.height / 2;
    for (const Privilege& line : privilegesOf(vip))
        ui::newText({.parent = box,
                     .texts = {{line.before}, {line.value, valueColor}, {line.after}},
                     .size = 21,
                     .color = isReached ? gColor::lightWhite : gColor::gray,
                     .fitWidth = size.width - 2 * sideMargin,
                     .x = sideMargin - size.width / 2,
                     .y = std::exchange(y, y + lineHeight),
                     .anchor = anchor::left});
}

} // namespace

void addPrivilegeList(Handle<Group> parent, Rect area)
{
    const auto levels = serverData().table<VipRow>();
    // Counts without a gap from 1, since a row index becomes a level by adding 1. Levels 1, 2 and
    // 4 would give 2 rows.
    int highest = 0;
    while (levels.contains(highest + 1))
        ++highest;

    // An empty row is enough here, as the number of lines is wanted and not their values.
    const auto lineCount = static_cast<float>(privilegesOf({}).size());
    const Size box{area.width(), headHeight + lineCount * lineHeight + footHeight};
    const auto list = gUI::createRowView(
        {.parent = parent,
         .area = area,
         .rowNum = highest,
         .rowHeight = box.height + boxGap,
         .isTableView = true,
         .createItemFunc = [=](Handle<Group> row, int index) { addBox(row, levels.at(index + 1), box); },
         .picturesOf =
             [](int index) { return std::vector{std::string(headPlate), figures::vipBadgePath(index + 1)}; }});
    // Row 0 shows level 1, so level 5 scrolls to row 4. Level 0 has no row to scroll to.
    if (const int own = userModel().vipLV; own >= 1 && own <= highest)
        list->scrollToRow(own - 1);
}

} // namespace recharge
