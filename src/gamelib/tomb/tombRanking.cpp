/*
 * Turns the tomb model's data into boards for the reward panel: two rankings with claims and a
 * list of what kills pay. The helpers pick captions, columns and request kinds from the variant
 * and the board number, so both twins go through the same code. A ranking board carries callbacks
 * into the model: asking for the full ranking sends the request, and the answer passes through
 * shownRanking before the panel gets it. Those callbacks hold the model by reference, so it must
 * outlive the boards that hold them.
 */
#include "gamelib/tomb/tombRanking.hpp"

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tombs.hpp"
#include "ui/gColor.hpp"
#include "util/numlib.hpp"

namespace tomb {
namespace {

/// The resources in which a kill's score and its event points are written.
constexpr int personalPoints = 19;
constexpr int eventPoints = 20;

/// Across servers the reward panel's first board is the personal ranking, the board's second kind.
bool isServerList(const TombVariant& variant, int board)
{
    return variant.group.isCross && board == 2;
}

// Maps a panel board to the kind the ranking request wants. On one server the numbers agree;
// across servers they swap, so board 1 asks for kind 2 and board 2 for kind 1. Bands and claims
// keep the board number.
int kindOf(const TombVariant& variant, int board)
{
    if (!variant.group.isCross)
        return board;
    return board == 1 ? 2 : 1;
}

std::string captionOf(const TombVariant& variant, int board)
{
    if (board == 1)
        return "Личный рейтинг";
    return variant.group.isCross ? "Рейтинг сервера" : "Рейтинг союза";
}

// The headings must match the cells that shownRanking writes, in number and order: three for the
// personal ranking across servers, two otherwise.
std::vector<std::string> columnsOf(const TombVariant& variant, int board)
{
    if (!variant.group.isCross)
        return {board == 1 ? "Игрок" : "Название союза", "Баллы"};
    if (isServerList(variant, board))
        return {"Сервер", "Баллы"};
    return {"Игрок", "Сервер", "Баллы"};
}

std::optional<int> ownServerOf(const TombVariant& variant)
{
    return variant.group.isCross ? std::optional(crossServer::ownArea()) : std::nullopt;
}

} // namespace

eventKit::Ranking shownRanking(const TombModel& model, int board, const eventPanels::BoardRanking& ranking)
{
    const TombVariant& variant = model.variant;
    const bool isServers = isServerList(variant, board);
    eventKit::Ranking shown;
    int place = 0;
    for (const eventPanels::BoardLine& line : ranking.lines) {
        // `place` is raised before it is passed, so the first line is coloured as place 1; the
        // place comes from the order of `ranking.lines`.
        eventKit::RankingLine row{.color = eventPanels::lineColor(ownServerOf(variant), ++place, line)};
        row.cells.push_back(line.name);
        if (variant.group.isCross && !isServers) {
            row.cells.push_back(line.server);
            // The card of another server's player is asked of that server.
            row.onTap = [player = line.player] { gUI::playerInfo(player.userID, player.server); };
        }
        row.cells.push_back(numlib::grouped(line.score));
        shown.lines.push_back(std::move(row));
    }
    const std::string ownServer = gFunc::getPlatQu(crossServer::ownArea());
    const eventKit::OwnLine score{.heading = "Баллы", .value = numlib::grouped(ranking.ownScore), .name = "ownScore"};
    if (!variant.group.isCross) {
        // The first label repeats the board's first column: "Игрок" on board 1, "Название союза"
        // on board 2.
        shown.own = {{columnsOf(variant, board).front(), ranking.ownName}, {"Рейтинг", ranking.ownPlace}, score};
    } else if (isServers) {
        shown.own = {{"Сервер", ownServer}, {"Рейтинг", ranking.ownPlace}, score};
    } else {
        shown.own = {{"Игрок", userModel().nickName}, {"Сервер", ownServer}};
        // For someone who takes no part, a single line saying so replaces both place and score.
        if (model.isPlayer()) {
            shown.own.push_back({"Рейтинг", ranking.ownPlace});
            shown.own.push_back(score);
        } else {
            shown.own.push_back({"Рейтинг", "не участвуете"});
        }
    }
    return shown;
}

eventKit::RewardBoard rewardBoard(TombModel& model, int board)
{
    const TombVariant& variant = model.variant;
    const std::string caption = captionOf(variant, board);
    eventKit::RewardBoard shown{
        .tab = caption,
        .rankingButton = caption,
        .rankingColumns = columnsOf(variant, board),
        .bands = model.bandsOf(board),
        .reqRanking =
            [&model, board](Callback<const eventKit::Ranking&> onDone) {
                model.reqRankList(kindOf(model.variant, board),
                                  [&model, board, onDone](const eventPanels::BoardRanking& ranking) {
                                      onDone(shownRanking(model, board, ranking));
                                  });
            },
        .reqClaim = [&model, board](Callback<const Awards&> onDone) { model.reqClaim(board, onDone); }};
    if (board == 1 && variant.group.isCross && !model.isPlayer()) {
        // Without the pass the personal reward is none of the player's; the server's still is.
        const std::string pass = model.passItem() ? getPropName(model.passItem()) : "Пропуск";
        shown.absentPlace = "не участвуете";
        shown.absentNotice = "У вас нет предмета «" + pass + "»:\nучаствовать в событии нельзя";
    }
    return shown;
}

eventKit::RewardBoard killBoard(const TombModel& model)
{
    eventKit::RewardBoard kills{.tab = "Награды за победы", .hasClaim = false};
    // Enemy ids run from bossID up to, but not including, firstChestID. The first id without a row
    // ends the list, so enemies after a gap would not appear.
    for (int npcID = tombs::bossID; npcID < tombs::firstChestID; ++npcID) {
        const TombNpc* enemy = model.npc(npcID);
        if (!enemy)
            break;
        // The band's bounds hold the enemy's id here, not places in a ranking.
        eventKit::RewardBand band{.minRank = npcID, .maxRank = npcID};
        if (enemy->struckScore > 0)
            band.sections.push_back({AwardEntry{AwardKind::resource, personalPoints, 0, enemy->struckScore},
                                     AwardEntry{AwardKind::resource, eventPoints, 0, enemy->struckScore}});
        if (!enemy->struckAward.empty())
            band.sections.push_back(enemy->struckAward);
        kills.bands.push_back(std::move(band));
        // Bands and titles correspond by position, so each pass adds one to both lists, even for
        // an enemy that pays nothing.
        kills.bandTitles.push_back(titlePicture(model.variant, npcID));
    }
    return kills;
}

} // namespace tomb
