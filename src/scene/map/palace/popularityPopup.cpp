/*
 * Fills a window from a ranking that is already sorted and placed: a table of holders, and below
 * it a plate with the player's own standing. The rows are shown in the order given, so the sorting
 * must be done before. The popup is built once and does not follow later changes of popularity.
 */
#include "scene/map/palace/popularityPopup.hpp"

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace palace {
namespace {

constexpr int level = 6;

} // namespace

PopularityPopup::PopularityPopup(const PopularityRanking& ranking)
    : WindowPopup({.name = "popularity",
                   .titlePath = "assets/image/scene/palace/title/2.png",
                   .level = level,
                   .width = 690,
                   .height = 1020})
{
    constexpr float footerHeight = 110;
    gUI::RankListOptions list{.parent = content,
                              .area = area(),
                              .columns = {{"Игрок", 3}, {"Сервер", 2}, {"Популярность", 2}},
                              .rowHeight = 75};
    // Takes 110 + 12 = 122 off the foot of the list, which leaves a gap of 12 above the footer.
    // Only the list's own copy of the area shrinks; `area()` still gives the full one when the
    // footer is placed.
    list.area.bottom -= footerHeight + 12;
    // The tap handler copies `row`, because the ranking may be gone by the time someone taps a
    // line.
    for (const PalacePopularityRow& row : ranking.rows)
        list.lines.push_back(
            {.cells = {row.nickName, gFunc::getPlatString(row.areaType), numlib::grouped(row.popularity)},
             .isOwn = row.userID == userModel().userID,
             .onTap = [row] { gUI::playerInfo(row.userID, row.areaType); }});
    gUI::createRankList(list);

    // The player's standing, as the holders' popularity counts it.
    const auto footer = gUI::createPlate({.parent = content,
                                          .name = "own",
                                          .kind = gUI::PlateKind::well,
                                          .width = area().width(),
                                          .height = footerHeight,
                                          .y = area().bottom - footerHeight / 2});
    const Rect inner = footer->inner(24);
    // A place of 0 means that the player is not in the ranking.
    const std::string place = russian::placeOrUnranked(ranking.ownPlace);
    // The y values count from the footer's middle: name and place share the upper line, and the
    // points have the whole lower one.
    const struct {
        std::string text, value;
        float x, y, width;
    } lines[] = {
        {"Игрок: ", userModel().nickName, inner.left, -22, 380},
        {"Рейтинг: ", place, inner.right - 250, -22, 250},
        {"Баллы популярности: ", numlib::grouped(ranking.ownPopularity), inner.left, 22, inner.width()},
    };
    for (const auto& line : lines)
        gUI::createValueLine({.parent = footer,
                              .text = line.text,
                              .value = line.value,
                              .size = 24,
                              .width = line.width,
                              .x = line.x,
                              .y = line.y});
}

} // namespace palace
