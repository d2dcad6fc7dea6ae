/*
 * Opens the reward panel with three boards built from the model: two for the rankings and one for
 * what the kills pay. Bands, texts and headings are read once, when the panel is opened; rankings,
 * claims and records go through callbacks that ask the model when the panel calls them. Those
 * callbacks hold the model by reference, so it must outlive the panel.
 */
#include "gamelib/enemyHunt/huntRewards.hpp"

#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "model/names.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace enemyHunt {
namespace {

/// The ranking of a board as the panel lists it, with the player's own lines under it.
eventKit::Ranking shownRanking(const HuntModel& model, int board, const eventPanels::BoardRanking& ranking)
{
    const bool isServerBoard = model.variant.group.isCross && board == 2;
    eventKit::Ranking shown;
    // Places come from the order of the lines, the first being 1, so the ranking must arrive
    // sorted; here the place only helps to choose the colour.
    int place = 0;
    for (const eventPanels::BoardLine& line : ranking.lines) {
        ++place;
        std::vector<std::string> cells{line.name};
        // A line without a server gives two cells and one with it three, which has to fit the
        // headings in the variant's `rankingColumns`.
        if (!line.server.empty())
            cells.push_back(line.server);
        cells.push_back(numlib::grouped(line.score));
        // Across servers a line tells its server by its colour; on one server the panel marks the places.
        shown.lines.push_back({.cells = std::move(cells),
                               .color = model.variant.group.isCross
                                            ? std::optional(eventPanels::lineColor(crossServer::ownArea(), place, line))
                                            : std::nullopt});
    }
    // The panel puts the colon after each heading.
    shown.own = {{isServerBoard ? "Сервер" : "Игрок", ranking.ownName, true},
                 {"Рейтинг", ranking.ownPlace, true},
                 {"Баллы", numlib::grouped(ranking.ownScore), true}};
    return shown;
}

// `board` must be 1 or 2: it picks entry 0 or 1 of the variant's lists, with no bounds check.
eventKit::RewardBoard rankBoard(HuntModel& model, int board)
{
    const HuntVariant& variant = model.variant;
    const auto at = static_cast<std::size_t>(board - 1);
    eventKit::RewardBoard shown{
        .tab = variant.boardTabs[at],
        .placeLabel = variant.group.isCross ? "Моё место в рейтинге: " : "Моё место: ",
        .rankingButton = variant.listButtons[at],
        .rankingColumns = variant.rankingColumns[at],
        .bands = model.bandsOf(board),
        .reqRanking =
            [&model, board](Callback<const eventKit::Ranking&> onDone) {
                // `board` and `onDone` are captured by value because the answer may come after
                // this call has returned.
                model.reqRankList(board, [&model, board, onDone](const eventPanels::BoardRanking& ranking) {
                    onDone(shownRanking(model, board, ranking));
                });
            },
        .reqClaim = [&model, board](Callback<const Awards&> onDone) { model.reqClaim(board, onDone); }};
    if (!variant.group.isCross && board == 2)
        shown.sectionImages = {"assets/enemyHunt/allianceHead.png", "assets/enemyHunt/allianceMembers.png"};
    // While the model knows no pass item, its id being 0, the notice falls back on the general
    // word for a pass.
    if (variant.group.isCross && board == 1 && !model.isPlayer()) {
        // Without the pass the personal reward is none of the player's; the server's still is.
        const std::string pass = model.passItem() ? getPropName(model.passItem()) : "Пропуск";
        shown.absentPlace = russian::unranked;
        shown.absentNotice = "У вас нет предмета «" + pass + "»:\nучаствовать в событии нельзя";
    }
    return shown;
}

/// What each enemy's kill pays, headed by its title.
eventKit::RewardBoard killBoard(const HuntModel& model)
{
    eventKit::RewardBoard kills{.tab = "Награды за победы", .hasClaim = false};
    const TableSet& tables = serverData().tables();
    for (int npcID = enemyHunts::bossID; npcID <= enemyHunts::lastEnemyID; ++npcID) {
        const DemonKillAwardRow* row = model.variant.killAward(tables, npcID);
        if (!row)
            continue;
        // The band's range holds the enemy's id at both ends, not a place in a ranking.
        eventKit::RewardBand band{.minRank = npcID, .maxRank = npcID};
        if (!row->rewardFormat.empty())
            band.sections.push_back(row->rewardFormat);
        // Band and title are added together, so the two lists stay in step when an enemy without a
        // row is skipped.
        kills.bands.push_back(std::move(band));
        kills.bandTitles.push_back(titlePicture(model.variant, npcID));
    }
    return kills;
}

} // namespace

// Without a schedule no panel opens and `onClosed` is not called.
void openHuntRewards(HuntModel& model, Callback<bool> onClosed)
{
    const auto schedule = model.schedule();
    if (!schedule)
        return;
    eventKit::openRewardPanel({.boards = {rankBoard(model, 1), rankBoard(model, 2), killBoard(model)},
                               .reqRecords = [&model](auto onDone) { model.reqEnterAwardList(std::move(onDone)); },
                               .schedule = *schedule,
                               .phases = model.variant.group.phases,
                               .dotsOnTabs = true,
                               .medalsByMinRank = true,
                               .onClosed = std::move(onClosed)});
}

} // namespace enemyHunt
