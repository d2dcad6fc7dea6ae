/*
 * Fills the window for the own server's rankings on top of the shared popup frame. Each tab is one
 * ranking read from the model, shown as a list with the player's own figures on a plate beneath.
 * The ranking decides the columns, the cells and the last own figure, so these choices have to
 * agree with one another. The own place comes from the ranking, while the figures beside it come
 * from the player's current data and may differ from the player's row in the list.
 */
#include "scene/map/rankings/localRankPopup.hpp"

#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "util/numlib.hpp"

namespace rankings {
namespace {

constexpr int level = 6;

// The tab numbers from 1 are the enum values themselves, without a shift, so the tabs given to the
// constructor must stand in the enum's order.
LocalRank rankOf(int tab)
{
    return static_cast<LocalRank>(tab);
}

// A player with an honor gets its picture in place of the office name. That cell consists of a
// drawing function and the pictures it needs; the function takes the line's colour but has no use
// for it.
gUI::RankCell rankCell(const LocalRankRow& row)
{
    if (!isHonor(row.honorID))
        return player::getOfficeName(row.officeLV);
    return {[honorID = row.honorID](Handle<Group> cell, Color) { figures::createHonorImg(cell, honorID); },
            figures::honorImgPictures(row.honorID)};
}

std::vector<gUI::RankLine> linesOf(LocalRank rank, const LocalRanking& ranking)
{
    std::vector<gUI::RankLine> lines;
    for (const LocalRankRow& row : ranking.rows) {
        gUI::RankLine line{.isOwn = row.userID == userModel().userID,
                           .onTap = [userID = row.userID] { gUI::playerInfo(userID); }};
        // The cells must match columnsOf in number and order: three for influence, two for the
        // others. The campaign shows the row's stage, the other two its value.
        if (rank == LocalRank::influence)
            line.cells = {row.name, rankCell(row), numlib::Y(row.value)};
        else if (rank == LocalRank::campaign)
            line.cells = {row.name, gFunc::getPointName(row.stage)};
        else
            line.cells = {row.name, numlib::Y(row.value)};
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<gUI::RankColumn> columnsOf(LocalRank rank)
{
    if (rank == LocalRank::influence)
        return {{"Игрок", 3}, {"Ранг", 3}, {"Влияние", 2}};
    if (rank == LocalRank::campaign)
        return {{"Игрок", 3}, {"Кампания", 3}};
    return {{"Игрок", 3}, {"Близость", 3}};
}

} // namespace

LocalRankPopup::LocalRankPopup(RankViewModel& model)
    : RankPopup(model, {.name = "localRanks",
                        .title = "Рейтинг сервера",
                        .level = level,
                        .hint = {"Кланяйтесь лучшим игрокам рейтинга раз в день,", "чтобы получать золотые слитки"},
                        .tabs = {{"influence", "Влияние"}, {"campaign", "Уровень"}, {"intimacy", "Близость"}}})
{
    // Called here and not in the base constructor, because showing the first tab needs this
    // class's overrides.
    start();
}

void LocalRankPopup::showTab(int tab)
{
    const LocalRank rank = rankOf(tab);
    gUI::createRankList({.parent = content,
                         .area = listArea,
                         .columns = columnsOf(rank),
                         .lines = linesOf(rank, model.local(rank)),
                         .rowHeight = 72});
    addOwnArea(rank);
}

void LocalRankPopup::addOwnArea(LocalRank rank)
{
    const auto plate = gUI::createPlate({.parent = content,
                                         .name = "own",
                                         .kind = gUI::PlateKind::well,
                                         .width = ownArea.width(),
                                         .height = ownArea.height(),
                                         .x = ownArea.center().x,
                                         .y = ownArea.center().y});
    const Rect inner = plate->inner(28);
    const float column = inner.width() / 2;
    // Starts with the influence figures, which the campaign and intimacy rankings then replace. In
    // each of those branches the comma joins both assignments into one statement, so the `if`
    // governs the two of them; splitting them would need braces.
    std::string caption = "Влияние: ", value = numlib::grouped(player::getInfluence());
    if (rank == LocalRank::campaign)
        caption = "Уровень: ", value = gFunc::getPointName(userModel().map.code());
    if (rank == LocalRank::intimacy)
        caption = "Близость: ", value = numlib::grouped(userModel().getFavor());
    const struct {
        std::string text, value;
        Point at;
    } lines[] = {
        {"Игрок: ", userModel().nickName, {inner.left, -30}},
        {"Ранг: ", player::getOfficeName(), {inner.left + column, -30}},
        {"Рейтинг: ", numlib::grouped(model.local(rank).ownPlace), {inner.left, 30}},
        {caption, value, {inner.left + column, 30}},
    };
    for (const auto& line : lines)
        gUI::createValueLine({.parent = plate,
                              .text = line.text,
                              .value = line.value,
                              .size = 24,
                              .width = column - 10,
                              .x = line.at.x,
                              .y = line.at.y});
}

// Read from the model anew at each tab change, so a bow recorded there is still seen when the
// player returns to the tab.
bool LocalRankPopup::isWorshipped(int tab) const
{
    return model.local(rankOf(tab)).isWorshipped;
}

void LocalRankPopup::worship(int tab, Callback<const WorshipResult&> onResult)
{
    model.reqWorship(rankOf(tab), std::move(onResult));
}

} // namespace rankings
