/*
 * Fills a ranking list once, in the constructor, from the scores the model already holds, and sets
 * the player's own line apart from the rest.
 */
#include "scene/map/banquets/rankingPopup.hpp"

#include "gamelib/ranking/rankList.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "util/numlib.hpp"

namespace banquets {
namespace {

constexpr Size window{690, 1020};

} // namespace

RankingPopup::RankingPopup(const FeastViewModel& model)
    : WindowPopup({.name = "feastRanking", .text = "Рейтинг банкета", .width = window.width, .height = window.height})
{
    leaveOnBack(this);
    gUI::RankListOptions list{.parent = content,
                              .area = area(),
                              .columns = {{"Игрок", 3}, {.title = "Баллы рейтинга", .share = 2, .name = "score"}},
                              .rowHeight = 72};
    list.area.top += 10;
    // The lines keep the model's order; nothing is sorted here. Each has two cells, matching the
    // two columns above.
    for (const ScoreLine& line : model.scores())
        list.lines.push_back({.cells = {line.nickName, numlib::grouped(line.score)}});
    // The player's place comes from the model, not from a search of the lines, so it does not
    // depend on the player being among them.
    const auto [place, score] = model.ownRank();
    list.own = gUI::RankLine{.place = place, .cells = {userModel().nickName, numlib::grouped(score)}};
    gUI::createRankList(list);
}

} // namespace banquets
