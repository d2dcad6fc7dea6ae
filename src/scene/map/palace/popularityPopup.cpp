#include "scene/map/palace/popularityPopup.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"

namespace palace {
namespace {

constexpr int level = 6;
constexpr std::string_view unranked = " Без рейтинга";

} // namespace

PopularityPopup::PopularityPopup(const PopularityRanking& ranking)
    : WindowPopup({.name = "popularity",
                   .titlePath = "assets/image/scene/palace/title/2.png",
                   .level = level,
                   .width = 690,
                   .height = 1020})
{
    gUI::RankListOptions list{.parent = content,
                              .area = area(),
                              .columns = {{"Никнейм игрока", 3}, {"Сервер", 2}, {"Популярность", 2}},
                              .unranked = std::string(unranked),
                              .rowHeight = 75};
    for (const PalacePopularityRow& row : ranking.rows)
        list.lines.push_back(
            {.cells = {row.nickName, gFunc::getPlatString(row.areaType), std::to_string(row.popularity)},
             .isOwn = row.userID == userModel().userID,
             .onTap = [row] { gUI::playerInfo(row.userID, row.areaType); }});
    list.own = gUI::RankLine{.place = ranking.ownPlace,
                             .cells = {userModel().nickName, gFunc::getPlatString(runtimeData().areaType.value_or(0)),
                                       std::to_string(ranking.ownPopularity)}};
    gUI::createRankList(list);
}

} // namespace palace
