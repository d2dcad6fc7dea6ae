/*
 * Builds the ranking window in two parts that share one area: the list of ranked players and,
 * under it, a plate with the player's own name, place and score. The plate is fed from the
 * ranking's own place and score, not from its lines, so it is filled even when none of the lines
 * is the player's.
 */
#include "scene/map/dailyWaves/rankPopup.hpp"

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "util/numlib.hpp"

namespace dailyWaves {
namespace {

constexpr int level = 6;
constexpr float footerHeight = 104;
constexpr float footerLineY = 21;

} // namespace

RankPopup::RankPopup(const Grind& grind, const Ranking& ranking)
    : WindowPopup({.name = "ranks", .text = "Рейтинг", .level = level, .width = 690, .height = 1020})
{
    gUI::RankListOptions list{
        .parent = content, .area = area(), .columns = {{"Игрок"}, {grind.scoreName}}, .rowHeight = 75};
    // Cut before the list is built, so that the list's area ends 116 above the foot: 104 for the
    // plate and 12 for the gap.
    list.area.bottom -= footerHeight + 12;
    // Lines are taken to come in order from place 1. The size is read before the push, so the
    // third line sees 2 and is marked if the player's place is 3.
    for (const Ranking::Line& line : ranking.lines)
        list.lines.push_back({.cells = {line.nickName, numlib::grouped(line.score)},
                              .isOwn = std::ssize(list.lines) + 1 == ranking.place});
    gUI::createRankList(list);

    const auto footer = gUI::createPlate({.parent = content,
                                          .name = "own",
                                          .kind = gUI::PlateKind::well,
                                          .width = area().width(),
                                          .height = footerHeight,
                                          .y = area().bottom - footerHeight / 2});
    const auto addLine = [&](std::string caption, std::string value, Point at, float width) {
        gUI::createValueLine({.parent = footer,
                              .text = std::move(caption),
                              .value = std::move(value),
                              .size = 24,
                              .width = width,
                              .x = at.x,
                              .y = at.y});
    };
    const Rect inner = footer->inner(24);
    addLine("Игрок: ", userModel().nickName, {inner.left, -footerLineY}, 400);
    // Starts 170 before the inner right edge and is 170 wide, so it ends on that edge.
    addLine("Рейтинг: ", numlib::grouped(ranking.place), {inner.right - 170, -footerLineY}, 170);
    addLine(std::string(grind.scoreName) + ": ", numlib::grouped(ranking.score), {inner.left, footerLineY},
            inner.width());
}

} // namespace dailyWaves
