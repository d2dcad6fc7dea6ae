/*
 * Sends the tomb's requests and folds each answer into one visit's state before telling the
 * caller, so a callback can read the model at once. Digging, fighting and opening chests write to
 * the same map of plots, in which the presence of an entry means that the plot is dug. Two
 * standings, personal and alliance or server, feed the reward claims. The variant supplies the
 * commands and the answer positions that differ between the local and the cross-server tomb.
 */
#include "gamelib/tomb/tombModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/crossServer/scores.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventPanels/eventAnswers.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/eventShop.hpp"
#include "rules/items.hpp"
#include "rules/strengtheningSign.hpp"
#include "rules/tombs.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace tomb {
namespace {

// The values are the tab numbers that `reqRankList` receives, so they must follow the board's tab
// order.
enum class CrossRanking { server = 1, personal = 2 };

// Plot 3 of floor 12 becomes 12003. Keys stay distinct while x is from 0 to 999, and the map runs
// floor by floor.
int keyOf(int x, int y)
{
    return y * 1000 + x;
}

/// A standing of the award list: [place or text, score, claim flag].
Standing standingFrom(const Value& row)
{
    // The claim flag counts as set whether it reads as the text "1" or as the number 1; a missing
    // one means unclaimed.
    return {.place = eventKit::Place::from(row.at(1)),
            .score = row.at(2).integerOr(0),
            .isClaimed = row.at(3).textOr("0") == "1" || row.at(3).int32Or(0) == 1};
}

} // namespace

// The variant is held by reference and must outlive the model. `memo` refers either to scene data,
// which a later visit finds again, or to this model's own `localMemo`, which ends with it.
TombModel::TombModel(const TombVariant& variant)
    : GroupModel(variant.group, variant.commands),
      variant(variant),
      memo(variant.group.isCross ? sceneData<TombMemo>() : localMemo)
{
    // Without an offer or a reward in it, the percent keeps its default.
    const auto offers = variant.group.offers(serverData().tables());
    if (!offers.empty() && !offers.front().rewardFormat.empty())
        counters.signPercent = offers.front().rewardFormat.front().sub;
    if (variant.group.isCross) {
        // What the memo keeps belongs to one run of the event.
        const Seconds round = schedule() ? schedule()->aStart : 0;
        // The start time identifies the run. A different one resets the whole memo: opened chests
        // are forgotten, the direction returns to 0 and the last floor to 1.
        if (memo.round != round)
            memo = {.round = round};
    }
}

// Across servers the claim flags come from here, because the award list's answer then brings only
// places and scores.
void TombModel::takeClaims(const crossServer::ClaimRecord& record)
{
    ownAlliance.isClaimed = record.isServerClaimed;
    ownRank.isClaimed = record.isPersonalClaimed;
}

// Takes the counters and the grid's size from the entry's answer; absent numbers become 0. `dig`
// is replaced whole, so nothing of an earlier entry remains in it.
void TombModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    counters.chances = info.at(2).int32Or(0);
    counters.chanceClock = info.at(3).integerOr(0);
    counters.signs = strengtheningSign::held(info.at(4).int32Or(0));
    counters.boughtToday = info.at(7).int32Or(0);
    dig = {.floors = info.at(6).int32Or(0), .basePrice = info.at(8).integerOr(0)};
    takePollTable(answer);
}

void TombModel::reqIntoImperial(Callback<> onDone, Callback<const Value&> onError)
{
    send(variant.commands.grid, Value::record(),
         [=, this](const Value& answer) {
             // The plots gather in a separate map that then replaces the old one, so plots missing
             // from the answer disappear. Pointers obtained earlier from `isExistOpen` are invalid
             // afterwards.
             std::map<int, TombCell> cells;
             for (const Value& row : answer["info"].items()) {
                 const TombCell cell{
                     .x = row.at(1).int32(),
                     .y = row.at(2).int32(),
                     .npcID = row.at(3).int32Or(0),
                     .beater = {row.at(4).integerOr(0), eventPanels::serverAt(row, variant.layout.plotServer)},
                     .beatName = row.at(5).textOr("")};
                 cells[keyOf(cell.x, cell.y)] = cell;
             }
             takeStateBonus(answer);
             gridData = std::move(cells);
             onDone();
         },
         {.errFunc = std::move(onError), .minus7 = OtherStat::refusal, .isSend = isParticipant});
}

// The grid is requested after the group's own reread, and `onDone` goes with that second request,
// so the caller finds both renewed.
void TombModel::reread(Callback<> onDone)
{
    GroupModel::reread([=, this] { reqIntoImperial(onDone, {}); });
}

// The plot is stored before `onDone`, which can therefore look it up. The chances, their clock and
// the purchases are taken from the answer, not counted down here, so they match the server even if
// the plot was already dug.
void TombModel::reqShovelMining(int x, int y, Callback<bool> onDone)
{
    send(
        variant.commands.dig, {{"x", x}, {"y", y}},
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            TombCell& cell = cellAt(x, y);
            cell.npcID = info.at(1).int32Or(0);
            cell.beatName = info.at(3).textOr("");
            const bool isFresh = info.at(2).int32Or(0) != 0;
            cell.beater = {info.at(7).integerOr(0), eventPanels::serverAt(info, variant.layout.digServer)};
            counters.chances = eventPanels::fieldAt(info, variant.layout.digChances).int32Or(0);
            counters.chanceClock = info.at(5).integerOr(0);
            counters.boughtToday = info.at(6).int32Or(0);
            onDone(isFresh);
        },
        rereading());
}

// The answer gives the gold left, which is set as the new total. Subtracting a price here instead
// would drift from the server whenever the two disagreed.
void TombModel::reqBuyChance(Callback<> onBought)
{
    send(
        variant.commands.buyChance, Value::record(),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            counters.chances = info.at(1).int32Or(0);
            counters.chanceClock = info.at(2).integerOr(0);
            counters.boughtToday = info.at(3).int32Or(0);
            userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(4).integer()));
            onBought();
        },
        rereading());
}

// Creates the plot if it is absent, and thereby marks it as dug. Use it only to store an answer;
// to look, use `isExistOpen`, which adds nothing.
TombCell& TombModel::cellAt(int x, int y)
{
    TombCell& cell = gridData[keyOf(x, y)];
    cell.x = x;
    cell.y = y;
    return cell;
}

// The pointer leads into the map and holds until the grid is loaded again.
const TombCell* TombModel::isExistOpen(int x, int y) const
{
    const auto found = gridData.find(keyOf(x, y));
    return found == gridData.end() ? nullptr : &found->second;
}

const TombNpc* TombModel::npc(int npcID) const
{
    return variant.npc(serverData().tables(), npcID);
}

// An npcID without a row in the tables gives an empty description.
eventPanels::EnemyInfo TombModel::enemyInfo(int npcID) const
{
    const TombNpc* row = npc(npcID);
    if (!row)
        return {};
    return {.npcName = row->npcName, .maxBlood = row->maxBlood, .struckScore = row->struckScore};
}

void TombModel::setUpDown(int direction)
{
    memo.upDown = direction;
}

// Writes the enemy's state to both the open fight and its plot, so that the grid shows a kill
// without being reloaded. While no killer is named his userID is 0, and the plot counts as
// unbeaten.
void TombModel::applyEnemy(const eventPanels::Encounter& at, const Value& enemy)
{
    // An answer without an npcID keeps the one the player met.
    fight.enemy = {.npcID = enemy.at(1).int32Or(at.npcID),
                   .health = enemy.at(2).integerOr(0),
                   .killer = {enemy.at(3).integerOr(0), eventPanels::serverAt(enemy, variant.layout.killerServer)},
                   .killerName = enemy.at(4).textOr(""),
                   .participants = enemy.at(5).int32Or(0)};
    TombCell& cell = cellAt(at.x, at.y);
    cell.npcID = fight.enemy.npcID;
    cell.beater = fight.enemy.killer;
    cell.beatName = fight.enemy.killerName;
}

void TombModel::reqJoinFight(const eventPanels::Encounter& at, Callback<> onDone)
{
    send(variant.commands.join, {{"x", at.x}, {"y", at.y}}, [=, this](const Value& answer) {
        auto ranking = damageRows(answer["rank"]);
        auto sorties = battle::SortieList::from(answer["servant"]);
        applyEnemy(at, answer["info"]);
        fight.ranking = std::move(ranking);
        sortieList = std::move(sorties);
        // Needs the killer that `applyEnemy` has just stored. Joining a fight already won only
        // reports whose kill it was; the award is paid in `reqStartFight`.
        fight.isMy = fight.enemy.isDead() && isOwn(fight.enemy.killer);
        onDone();
    });
}

// Applies one blow: score, ranking, enemy and plot, then the servant's sortie, then the award if
// the blow killed.
void TombModel::reqStartFight(const eventPanels::Encounter& at, int servantID, Amount fightPower,
                              Callback<const eventPanels::BlowResult&> onDone)
{
    send(variant.commands.blow, blowFields({{"x", at.x}, {"y", at.y}, {"servantID", servantID}}, fightPower),
         [=, this](const Value& answer) {
             // When the bonus has changed, nothing of the answer is applied: no sortie is recorded
             // and no award paid.
             if (isBonusChanged(answer, onDone))
                 return;
             const Value& info = answer["info"];
             const AwardEntry killAward = AwardEntry::from(info.at(2));
             auto ranking = damageRows(answer["rank"]);
             fight.score = info.at(1).integerOr(0);
             // An empty award becomes an empty list rather than a list holding one blank entry.
             fight.killAward = killAward.kind == AwardKind::none ? Awards{} : Awards{killAward};
             fight.ranking = std::move(ranking);
             applyEnemy(at, answer["npc"]);
             sortieList.recordSortie(servantID);
             if (fight.enemy.isDead())
                 fight.isMy = isOwn(fight.enemy.killer);
             // The kill's award is the killer's once, on the answer of the killing blow.
             if (fight.enemy.isDead() && fight.isMy)
                 userModel().award(fight.killAward);
             // A default result means that the blow was applied. The error path reports `refused`
             // instead and leaves the fight, the plot and the sorties as they were.
             onDone({});
         },
         {.errFunc = [onDone](const Value&) { onDone({.refused = true}); }});
}

// Another player may have opened the chest first, so the answer names the opener. Only if that is
// this player does the key leave the bag and the content enter it; the callback receives the
// content and the opener's label in both cases.
void TombModel::reqOpenCowry(const eventPanels::Encounter& at, int keyID,
                             Callback<const eventPanels::ChestOpening&> onDone)
{
    send(variant.commands.chest, {{"x", at.x}, {"y", at.y}, {"rankType", 1}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        const AwardEntry content = AwardEntry::from(info.at(1));
        const eventPanels::PlayerKey opener{info.at(2).integerOr(0),
                                            eventPanels::serverAt(info, variant.layout.openerServer)};
        const std::string name = info.at(3).textOr("");
        const std::string label = openerLabel(name, opener.server);
        // Recorded whoever the opener was, since the chest is now open for everyone.
        memo.opened.insert({at.x, at.y});
        const bool isMine = isOwn(opener);
        if (isMine) {
            userModel().reduce(AwardEntry::item(keyID));
            userModel().award(content);
        }
        TombCell& cell = cellAt(at.x, at.y);
        // The id comes from the encounter, because a plot just created by `cellAt` would have 0.
        cell.npcID = at.npcID;
        cell.beater = opener;
        cell.beatName = name;
        logChestKey(keyID);
        onDone({.isMine = isMine, .awards = {content}, .openerLabel = label});
    });
}

std::string TombModel::openerLabel(const std::string& name, int server) const
{
    // The server is added only across servers and only when both name and server are known; an
    // empty name stays empty.
    if (!variant.group.isCross || name.empty() || server == 0)
        return name;
    return gFunc::withServer(name, server);
}

bool TombModel::isOpenBox(const eventPanels::Encounter& at) const
{
    // Across servers this remembers chests from earlier visits of the same run; in the local tomb,
    // only those of this visit.
    return memo.opened.contains({at.x, at.y});
}

void TombModel::reqActivityShop(Callback<> onDone)
{
    send(variant.commands.shop, Value::record(), [=, this](const Value& answer) {
        // Converted by `held` as on entry, though the value stands at position 3 here and at 4
        // there.
        counters.signs = strengtheningSign::held(answer["info"].at(3).int32Or(0));
        onDone();
    });
}

void TombModel::reqRankList(int tab, Callback<const eventPanels::BoardRanking&> onDone, CallOptions options)
{
    // The name of the tab's field differs by variant. Across servers `rankType` carries the active
    // type as well, not the tab.
    Value fields{{std::string(variant.layout.rankField), tab}};
    if (variant.group.isCross)
        fields.set("rankType", variant.group.activeType);
    send(
        variant.commands.ranking, std::move(fields),
        [=, this](const Value& answer) {
            const Value& own = answer["myRank"];
            if (!variant.group.isCross) {
                onDone(eventPanels::localBoard(answer["rank"], own));
                return;
            }
            eventPanels::BoardRanking ranking;
            if (tab == static_cast<int>(CrossRanking::server)) {
                // The server tab does not use `myRank`, which describes the player, so the place
                // starts as unranked.
                ranking.ownPlace = russian::unranked;
                eventPanels::addServerLines(ranking, answer["rank"], crossServer::ownArea());
            } else {
                ranking.lines = eventPanels::playerLines(answer["rank"], self());
                ranking.ownPlace = eventKit::Place::from(own.at(1)).text;
                ranking.ownScore = own.at(2).integerOr(0);
            }
            onDone(ranking);
        },
        std::move(options));
}

// Locally both standings arrive as full rows with their claim flags. Across servers the answer
// gives the player's place and score, and the server's place is derived from the list of scores.
void TombModel::reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone)
{
    send(variant.commands.awardList, Value::record(), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        if (variant.group.isCross) {
            ownRank.place = eventKit::Place::from(info.at(1));
            ownRank.score = info.at(2).integerOr(0);
            const auto servers = crossServer::serverScoresFrom(answer["score"]);
            // Places count from 1, so place 3 reads `servers[2]`. A server not in the list gives
            // no positive place and leaves its standing unchanged.
            if (const int place = crossServer::placeOf(servers, crossServer::ownArea()); place > 0) {
                ownAlliance.place = {.number = place, .text = numlib::grouped(place)};
                ownAlliance.score = servers[static_cast<std::size_t>(place) - 1].score;
            }
        } else {
            ownRank = standingFrom(info.at(1));
            ownAlliance = standingFrom(info.at(2));
        }
        // The order is that of the boards: personal first, then alliance or server.
        onDone({{ownRank.place, ownRank.isClaimed}, {ownAlliance.place, ownAlliance.isClaimed}});
    });
}

void TombModel::reqClaim(int board, Callback<const Awards&> onDone)
{
    Value fields = variant.group.isCross ? crossClaimFields(board) : Value{{"rankType", board}};
    // The standing is marked as claimed before the reward is paid and `onDone` runs, so a panel
    // redrawn from there finds the claim already taken.
    send(claimCommand(board), std::move(fields), [=, this](const Value& answer) {
        (board == 1 ? ownRank : ownAlliance).isClaimed = true;
        onDone(eventPanels::payClaim(answer));
    });
}

std::vector<eventKit::RewardBand> TombModel::bandsOf(int board) const
{
    return boardBandsOf<ImperialPerRankAwardRow, ImperialAllianceAwardRow>(board);
}

// Relies on the standings from `reqEnterAwardList`; before it, the place is still unranked. Any
// board other than 1 reads the alliance's or server's standing.
eventKit::BoardClaim TombModel::claimOf(int board) const
{
    const Standing& standing = board == 1 ? ownRank : ownAlliance;
    return eventKit::boardClaim(standing.isClaimed, standing.place, bandsOf(board));
}

} // namespace tomb
