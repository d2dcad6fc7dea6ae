/*
 * Keeps the state of an enemy hunt and turns the server's positional answers into it. Entering the
 * hub, searching, buying chances and opening chests refresh the same counters and lists through
 * shared mappers. Joining and striking share one fight mapper, which leaves behind the kill's
 * awards and the full health that later calls read. Rankings and claims branch on whether the hunt
 * runs on one server or across several, and the variant's layout tells which positions and field
 * names differ.
 */
#include "gamelib/enemyHunt/huntModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/crossServer/scores.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventPanels/eventAnswers.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "rules/strengtheningSign.hpp"
#include "util/russian.hpp"

namespace enemyHunt {
namespace {

using enemyHunts::ClaimState;
using enemyHunts::CrossRanking;
using russian::unranked;

} // namespace

HuntModel::HuntModel(const HuntVariant& variant) : GroupModel(variant.group, variant.commands), variant(variant) {}

// The standings are held by board less one: slot 0 is the personal board, slot 1 the server's.
// Across servers the claimed flags come from this record, while the award list brings the places
// alone.
void HuntModel::takeClaims(const crossServer::ClaimRecord& record)
{
    standings[0].isClaimed = record.isPersonalClaimed;
    standings[1].isClaimed = record.isServerClaimed;
}

void HuntModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    timeRefresh = info.at(1).int32Or(0);
    counters.signs = strengtheningSign::held(info.at(3).int32Or(0));
    counters.signPercent = AwardEntry::from(info.at(4)).sub;
    takePollTable(answer);
}

// Reads the first four positions, which the hub, search and purchase answers have in common.
// Callers read later positions themselves, as those differ: the fifth is the alliance's maximum in
// the hub and search answers, while a purchase keeps its gold where the layout says.
void HuntModel::mapCounts(const Value& info)
{
    counters.chances = info.at(1).int32Or(0);
    counters.chanceClock = info.at(2).integerOr(0);
    counters.boughtToday = info.at(3).int32Or(0);
    hubState.allianceCurNum = info.at(4).int32Or(0);
}

// Both lists are replaced whole, so an answer passed here must carry them complete. The notices'
// award and server positions come from the layout.
void HuntModel::mapLists(const Value& answer)
{
    hubState.npcs = answer["npc"].map([](const Value& row) {
        return HuntNpcRow{.npcID = row.at(1).int32Or(0),
                          .left = row.at(5).numberOr(0),
                          .killerName = row.at(6).textOr(""),
                          .killerServer = row.at(7).int32Or(0)};
    });
    const HuntLayout layout = variant.layout;
    hubState.notices = answer["tNotice"].map([layout](const Value& row) {
        return HuntNotice{.name = row.at(1).textOr(""),
                          .npcID = row.at(3).int32Or(0),
                          .awards = awardsFrom(row.at(layout.noticeAwards)),
                          .server = eventPanels::serverAt(row, layout.noticeServer)};
    });
}

// Serves both entering the hub and leaving a fight or a found enemy; the type sent is the
// difference, and the answer is mapped the same way. All hub state is in place before the
// completion runs, so a screen may redraw from it there.
void HuntModel::reqEnterFight(enemyHunts::IntoType intoType, Callback<> onDone)
{
    send(variant.commands.hub, {{"intoType", static_cast<int>(intoType)}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        mapCounts(info);
        hubState.allianceMaxNum = info.at(5).int32Or(0);
        hubState.lastNpcIndex = info.at(6).int32Or(0);
        hubState.lastNpcID = info.at(7).int32Or(0);
        // Where the layout does not name the alliance, the eighth position is left unread and the
        // id keeps its value.
        if (variant.layout.namesAlliance)
            hubState.allianceID = info.at(8).int32Or(0);
        mapLists(answer);
        const Value& my = answer[variant.layout.myLine];
        hubState.ownPlace = eventKit::Place::from(my.at(1)).text;
        hubState.ownScore = my.at(2).integerOr(0);
        hubState.myName = my.at(3).textOr("");
        hubState.rank = answer["rank"].map([](const Value& row) {
            return ScoreLine{
                .name = row.at(1).textOr(""), .score = row.at(3).integerOr(0), .userID = row.at(4).integerOr(0)};
        });
        takeStateBonus(answer);
        onDone();
    });
}

SearchResult HuntModel::searchResultOf(const Value& found) const
{
    using enemyHunts::Found;
    const SearchResult result{.found = static_cast<Found>(found.at(1).int32Or(0)),
                              .npcID = found.at(2).int32Or(0),
                              .npcIndex = found.at(3).int32Or(0)};
    // An empty search is returned before the check below, since it has no id to look up.
    if (result.found == Found::nothing)
        return result;
    // What the search turned up must be one of the hunt's enemies or chests, and of the kind it is said to be.
    const bool isKnown = (result.found == Found::enemy || result.found == Found::chest) && npc(result.npcID) &&
                         enemyHunts::isChest(result.npcID) == (result.found == Found::chest);
    // A chest's id reported as an enemy fails here, and so does an id without a table row. The
    // throw keeps such a result from reaching the dialogs, which would look up its name and
    // pictures.
    if (!isKnown)
        throw BadAnswer(fmt::format("a search found {} of kind {}", result.npcID, static_cast<int>(result.found)));
    return result;
}

void HuntModel::reread(Callback<> onDone)
{
    reqEnterFight(enemyHunts::IntoType::fromMain, std::move(onDone));
}

void HuntModel::reqExplore(Callback<const SearchResult&> onDone)
{
    send(
        variant.commands.search, Value::record(),
        [=, this](const Value& answer) {
            // Decoded before the counters are touched, so a search result that is refused leaves
            // them as they were.
            const SearchResult result = searchResultOf(answer["npc"]);
            const Value& info = answer["info"];
            mapCounts(info);
            hubState.allianceMaxNum = info.at(5).int32Or(0);
            onDone(result);
        },
        rereading());
}

void HuntModel::reqBuyChance(Callback<> onBought)
{
    send(
        variant.commands.buyChance, Value::record(),
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            mapCounts(info);
            mapLists(answer);
            // The answer gives the gold left after the purchase, so it is set as the total and not
            // subtracted. With 500 held and 450 answered, the player has 450, whatever price the
            // client showed.
            userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(variant.layout.chanceGold).integer()));
            onBought();
        },
        rereading());
}

const DemonNpcRow* HuntModel::npc(int npcID) const
{
    return variant.npc(serverData().tables(), npcID);
}

// Describes an enemy for the panels, or gives an empty description when the table does not know
// the id. The score for a kill is that of the fight mapped last.
eventPanels::EnemyInfo HuntModel::enemyInfo(int npcID) const
{
    const DemonNpcRow* row = npc(npcID);
    if (!row)
        return {};
    // The full health comes with each fight's answer; the table's is the server's first count.
    const bool isOpenFight = fight.enemy.npcID == npcID && fightMaxBlood > 0;
    // If the table says 5000 and the open fight's answer said 8000, that enemy shows 8000, while
    // one of another id still shows its table value.
    return {
        .npcName = row->npcName, .maxBlood = isOpenFight ? fightMaxBlood : row->maxBlood, .struckScore = killPoints};
}

// Replaces the fight's whole state from a join or a blow. It pays nothing itself: reqStartFight
// pays from the awards kept here, and enemyInfo reads the full health and the points.
void HuntModel::mapFight(const eventPanels::Encounter& at, const Value& answer)
{
    const Value& info = answer["info"];
    const Value& enemy = answer["npc"];
    fightMaxBlood = enemy.at(4).integerOr(0);
    // The enemy asked for stands in when the answer leaves out the id.
    fight.enemy = {.npcID = enemy.at(2).int32Or(at.npcID),
                   .health = enemy.at(3).integerOr(0),
                   .killer = {0, eventPanels::serverAt(enemy, variant.layout.killerServer)},
                   .killerName = enemy.at(5).textOr("")};
    fight.ranking = damageRows(answer["damage"]);
    // Participants are counted from the damage list, so the ranking has to be mapped first.
    fight.enemy.participants = static_cast<int>(fight.ranking.size());
    // The kill's list holds the points first and the item shown third; the panels show the item and the points.
    killAwards = awardsFrom(info.at(5));
    // An empty list gives 0 points, and one of fewer than three awards shows no item. With points,
    // a second award and an item, the panels get the first amount and the item, but the whole list
    // stays for the payment.
    killPoints = killAwards.empty() ? 0 : killAwards.front().amount;
    fight.killAward = killAwards.size() >= 3 ? Awards{killAwards[2]} : Awards{};
    fight.score = info.at(6).integerOr(0);
    fight.isMy = info.at(4).int32Or(0) == 1;
    sortieList = battle::SortieList::from(answer["servant"]);
}

void HuntModel::reqJoinFight(const eventPanels::Encounter& at, Callback<> onDone)
{
    Value fields{{"npcIndex", at.index}};
    // The index alone names the enemy unless the layout also asks for its id.
    if (variant.layout.joinNamesNpc)
        fields.set("npcID", at.npcID);
    fields.set(variant.layout.freshField, timelib::formatDebugDateOther(timelib::getCurTime()));
    send(variant.commands.join, std::move(fields), [=, this](const Value& answer) {
        mapFight(at, answer);
        // A join pays nothing: the kill was paid on the answer of its blow.
        fight.score = 0;
        onDone();
    });
}

// Strikes with one servant and reports through the completion in either case: a default result
// after a mapped blow, or one marked refused from the error handler, so that the panel hears of
// both.
void HuntModel::reqStartFight(const eventPanels::Encounter& at, int servantID, Amount fightPower,
                              Callback<const eventPanels::BlowResult&> onDone)
{
    send(variant.commands.blow, blowFields({{"servantID", servantID}}, fightPower),
         [=, this](const Value& answer) {
             // Checked before anything is mapped or paid. The check is given the completion too,
             // so nothing more is done with this answer once it returns true.
             if (isBonusChanged(answer, onDone))
                 return;
             mapFight(at, answer);
             // A blow's answer holds the alliance's count in the eighth position, not the fourth
             // as the hub's does. When it is absent the known count stays, where a fallback of 0
             // would wipe it.
             hubState.allianceCurNum = answer["info"].at(8).int32Or(hubState.allianceCurNum);
             // The kill's award is the killer's once, on the answer of the killing blow.
             if (fight.isMy)
                 userModel().award(killAwards);
             // Runs after the mapping and the award, so the panel reads the new health and totals.
             onDone({});
         },
         {.errFunc = [onDone](const Value&) { onDone({.refused = true}); }});
}

// Opens a chest that another player may have opened first. An empty opener's label means that this
// player got it: only then is the key spent and the reward paid, and otherwise the completion gets
// the label and no awards.
void HuntModel::reqOpenCowry(const eventPanels::Encounter& at, int keyID,
                             Callback<const eventPanels::ChestOpening&> onDone)
{
    send(variant.commands.chest, {{"npcIndex", at.index}}, [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        const std::string playerInfo = answer["open"].at(1).textOr("");
        const bool isMine = playerInfo.empty();
        // Marked as opened whoever opened it, as the chest is gone for this player in both cases.
        opened.insert(at.index);
        if (isMine) {
            userModel().reduce(AwardEntry::item(keyID));
            userModel().award(reward);
        }
        const Value& info = answer["info"];
        // Only the chances, their clock and the alliance's count are taken here; the number bought
        // today keeps its value, which mapCounts would overwrite.
        counters.chances = info.at(1).int32Or(0);
        counters.chanceClock = info.at(2).integerOr(0);
        hubState.allianceCurNum = info.at(4).int32Or(0);
        mapLists(answer);
        logChestKey(keyID);
        onDone({.isMine = isMine, .awards = isMine ? reward : Awards{}, .openerLabel = playerInfo});
    });
}

// The rows go to the caller and are not kept in the model; only the alliance's id is, where the
// layout names it. getAllianceOrder sorts such rows for showing.
void HuntModel::reqAllianceEnemy(enemyHunts::ScanType scan, Callback<const std::vector<SharedEnemyRow>&> onDone)
{
    send(variant.commands.shared, {{"scanType", static_cast<int>(scan)}}, [=, this](const Value& answer) {
        const std::vector<SharedEnemyRow> rows = answer["info"].map([](const Value& row) {
            return SharedEnemyRow{.npcIndex = row.at(1).int32Or(0),
                                  .npcID = row.at(2).int32Or(0),
                                  .health = row.at(4).integerOr(0),
                                  .maxBlood = row.at(5).integerOr(0),
                                  .finderName = row.at(6).textOr(""),
                                  .beaterName = row.at(7).textOr(""),
                                  .beaterServer = row.at(10).int32Or(0),
                                  .awards = awardsFrom(row.at(8)),
                                  .order = row.at(9).int32Or(0)};
        });
        if (variant.layout.namesAlliance)
            hubState.allianceID = answer["other"].at(1).int32Or(0);
        onDone(rows);
    });
}

// Sorts by the table's place for each kind of enemy, going through the rows once for each place.
// Rows of one place keep the order they came in. A row whose id is unknown, or whose place is
// outside 1 to 10, is left out.
std::vector<SharedEnemyRow> HuntModel::getAllianceOrder(const std::vector<SharedEnemyRow>& rows, int order) const
{
    constexpr int firstPlace = 1;
    constexpr int lastPlace = 10;
    std::vector<SharedEnemyRow> ordered;
    for (int place = firstPlace; place <= lastPlace; ++place)
        for (const SharedEnemyRow& row : rows)
            if (const DemonNpcRow* kind = npc(row.npcID); kind && kind->infoOrder == place)
                ordered.push_back(row);
    // Any order but 0 turns the whole list round, rows of equal place included. Kinds at places 3,
    // 1 and 12 give 1, 3 for order 0 and 3, 1 otherwise.
    if (order != 0)
        std::ranges::reverse(ordered);
    return ordered;
}

// Brings three kinds of answer to one ranking: the local board, the servers' board and the
// players' board across servers. The caller counts boards from 1, and the command's own kind is
// worked out below.
void HuntModel::reqRankList(int board, Callback<const eventPanels::BoardRanking&> onDone, CallOptions options)
{
    // Across servers the personal ranking is the second kind; on one server the first.
    const int kind =
        variant.group.isCross ? static_cast<int>(board == 1 ? CrossRanking::personal : CrossRanking::server) : board;
    send(
        variant.commands.ranking, {{std::string(variant.layout.rankField), kind}},
        [=, this](const Value& answer) {
            eventPanels::BoardRanking ranking;
            if (!variant.group.isCross) {
                ranking = eventPanels::localBoard(answer["rank"], answer["my"]);
            } else if (kind == static_cast<int>(CrossRanking::server)) {
                // On the servers' board the player's line is that of his server, so its place and
                // name are shown and not his own.
                const int own = crossServer::ownArea();
                ranking.ownPlace = eventKit::Place::from(answer["myRank"].at(1)).text;
                eventPanels::addServerLines(ranking, answer["rank"], own);
                ranking.ownName = gFunc::getPlatQu(own);
            } else {
                ranking.lines = eventPanels::playerLines(answer["rank"], self());
                const Value& my = answer["myRank"];
                // A player who takes no part is shown as unranked, whatever place the answer
                // holds.
                ranking.ownPlace = isParticipant ? eventKit::Place::from(my.at(1)).text : std::string(unranked);
                ranking.ownScore = my.at(2).integerOr(0);
                ranking.ownName = userModel().nickName;
            }
            onDone(ranking);
        },
        std::move(options));
}

// Refreshes the places, and on one server the claims too, then hands out a copy of both standings.
// Across servers the verdict is left unset, which makes claimOf decide by the place.
void HuntModel::reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone)
{
    send(variant.commands.awardList, Value::record(), [=, this](const Value& answer) {
        if (variant.group.isCross) {
            standings[0].place = eventKit::Place::from(answer["myrank"].at(1));
            if (!isParticipant)
                standings[0].place = {.text = std::string(unranked)};
            standings[1].place = eventKit::Place::from(answer["arearank"].at(1));
        } else {
            const Value& info = answer["info"];
            for (std::size_t board = 0; board < standings.size(); ++board) {
                const Value& row = info.at(static_cast<int>(board) + 1);
                const auto state = static_cast<ClaimState>(row.at(3).int32Or(1));
                // The whole record is replaced, so the flag and the verdict come from the same row
                // and agree: a claimed state sets both.
                standings[board] = {.place = eventKit::Place::from(row.at(1)),
                                    .isClaimed = state == ClaimState::claimed,
                                    .claim = state == ClaimState::claimed ? eventKit::BoardClaim::claimed
                                             : state == ClaimState::due   ? eventKit::BoardClaim::claimable
                                                                          : eventKit::BoardClaim::unavailable};
            }
        }
        onDone({standings.begin(), standings.end()});
    });
}

// The board must be 1 or 2, since it indexes the standings less one. The standing is marked before
// the completion runs, so a screen that asks claimOf there finds the reward taken.
void HuntModel::reqClaim(int board, Callback<const Awards&> onDone)
{
    send(claimCommand(board), variant.group.isCross ? crossClaimFields(board) : Value::record(),
         [=, this](const Value& answer) {
             eventKit::BoardRecord& standing = standings[static_cast<std::size_t>(board - 1)];
             standing.isClaimed = true;
             // A verdict is updated only where one exists. Setting it across servers would make
             // claimOf stop deciding by the place there.
             if (standing.claim)
                 standing.claim = eventKit::BoardClaim::claimed;
             onDone(eventPanels::payClaim(answer));
         });
}

std::vector<eventKit::RewardBand> HuntModel::bandsOf(int board) const
{
    return boardBandsOf<DemonPerRankAwardRow, DemonAllianceAwardRow>(board);
}

// Combines two sources: what the place earns by the bands, and the server's verdict if there is
// one. It reads the standings as last answered, so the award list has to be requested first.
eventKit::BoardClaim HuntModel::claimOf(int board) const
{
    const eventKit::BoardRecord& standing = standings[static_cast<std::size_t>(board - 1)];
    // Across servers the place decides; on one server the server's verdict, which a place out of the bands never
    // turns into a claim.
    const auto byPlace = eventKit::boardClaim(standing.isClaimed, standing.place, bandsOf(board));
    // A reward already claimed comes first, so an older verdict cannot offer it again.
    if (!standing.claim || byPlace == eventKit::BoardClaim::claimed)
        return byPlace;
    // Both must agree before a claim is offered. A place within the bands under an unavailable
    // verdict stays unavailable, and a claimable verdict gives only what the place allows.
    return *standing.claim == eventKit::BoardClaim::claimable ? byPlace : *standing.claim;
}

} // namespace enemyHunt
