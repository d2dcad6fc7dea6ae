/*
 * Builds a popup that lists the elimination rounds, with one table line for each row of the model
 * in the model's own order and the round's time beside the cut that cutText words.
 */
#include "scene/active/eliminationTribunal/roundsPopup.hpp"

#include "gamelib/ranking/rankList.hpp"
#include "model/timelib.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "util/numlib.hpp"

namespace elimination {

// With outNum 50, outType 1 gives "<50" and any other type gives "50".
std::string cutText(const EliminationRow& row)
{
    return (row.outType == 1 ? "<" : "") + numlib::grouped(row.outNum);
}

RoundsPopup::RoundsPopup(const JueDiYaMenViewModel& model)
    : WindowPopup(
          {.name = "rounds", .text = "Раунд исключения", .level = tribunalLevel::rounds, .width = 700, .height = 770})
{
    std::vector<gUI::RankLine> lines;
    // Nothing is sorted here, so the rows must already stand in the order they should be read.
    for (const EliminationRow& row : model.eliminations)
        lines.push_back({.cells = {timelib::formatMDHMSTime(row.outTime), cutText(row)}, .color = gColor::lightWhite});
    gUI::createRankList({.parent = content,
                         .name = "round",
                         .area = area(),
                         .placeTitle = "Раунд исключения",
                         .columns = {{"Время исключения", 3}, {"Исключаемые места", 3}},
                         .lines = std::move(lines),
                         .rowHeight = 60});
}

} // namespace elimination
