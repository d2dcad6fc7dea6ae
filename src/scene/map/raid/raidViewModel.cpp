/*
 * Holds the raid's state and exchanges it with the server. Each request reads its answer into the
 * fields first and calls the caller's callback last, so a view can draw straight from the model.
 * Raid points are kept here in myPoint, while other rewards go to userModel. The army and the
 * commander each have their own state, replaced as a whole by the answer to entering or attacking,
 * and the small queries at the end derive waves, health and the proposed servant from it.
 */
#include "scene/map/raid/raidViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/battle/welfare.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/raid.hpp"
#include "rules/tables/rows/raidRow.hpp"
#include "util/numlib.hpp"

#include <cstdlib>

namespace raid {
namespace {

constexpr int pointItem = 8;
constexpr int tallyItem = 9;

// The kind is checked as well as the id, so an entry of another kind that happens to have the same
// number is left alone.
bool isItem(const AwardEntry& entry, int id)
{
    return entry.kind == AwardKind::resource && entry.id == id;
}

/// A number, or a number in a text.
int honorOf(const Value& honor)
{
    // A text that does not begin with a number gives 0, as does a value of any other unfit type.
    return honor.isText() ? std::atoi(honor.text().c_str()) : honor.int32Or(0);
}

const std::vector<LegionRow>& legion()
{
    return serverData().table<LegionRow>().rows();
}

} // namespace

// Separates raid points and tallies from what userModel can be given. Points of 50 and 20, a tally
// of 3 and one other entry give points 70, tally 3 and a rest of that one entry. Repeated entries
// add up, and the rest keeps its order.
PointSplit getIntergralNunInReward(const Awards& awards)
{
    PointSplit split;
    for (const AwardEntry& entry : awards) {
        if (isItem(entry, pointItem))
            split.points += entry.amount;
        else if (isItem(entry, tallyItem))
            split.tally += entry.amount;
        else
            split.rest.push_back(entry);
    }
    return split;
}

WaveKillRow WaveKillRow::from(const Value& row)
{
    return {.name = row.at(1).textOr(""),
            .wave = row.at(2).int32Or(0),
            .award = awardsFrom(Value::list(row.at(3))),
            .honorID = honorOf(row.at(4))};
}

// A missing wave number is read as 1, since waves are counted from 1, while missing damage is read
// as 0.
RaidWaveInfo RaidWaveInfo::from(const Value& info)
{
    return {.wave = info.at(1).int32Or(1),
            .dealt = info.at(2).integerOr(0),
            .sorties = battle::SortieList::from(info.at(3)),
            .kills = info.at(4).map(WaveKillRow::from)};
}

BossDamageRow BossDamageRow::from(const Value& row)
{
    return {.name = row.at(1).textOr(""),
            .damage = row.at(3).integerOr(0),
            .userID = row.at(4).int32Or(0),
            .honorID = honorOf(row.at(5))};
}

RaidScoreRow RaidScoreRow::from(const Value& row)
{
    return {.name = row.at(1).textOr(""), .score = row.at(3).integerOr(0)};
}

// The time may come as a number, which is written with grouped digits, or as a ready text, which
// is kept as it is.
BossKillRow BossKillRow::from(const Value& row)
{
    const Value& spent = row.at(3);
    return {.name = row.at(1).textOr(""),
            .timeSpent = spent.isNumber() ? numlib::grouped(spent.integer()) : spent.textOr("")};
}

void RaidViewModel::reqEnter(Callback<> onEntered)
{
    call(raid::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

// Replaces the ranking reward, the points, the killer and the exchange counts with the answer's.
void RaidViewModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    bossRank = info.at(1).int32Or(0);
    bossAward = awardsFrom(info.at(2));
    myPoint = info.at(3).integerOr(0);
    killerName = info.at(6).textOr("");
    // Counts are cleared first, so an offer absent from the answer does not keep its earlier
    // count.
    exchange.clear();
    for (const Value& row : info.at(5).items())
        exchange[row.at(1).int32()] = row.at(2).int32Or(0);
    // bossAward itself stays whole for the popup. Its points are not added to myPoint here,
    // because that total was just taken from the answer.
    userModel().award(getIntergralNunInReward(bossAward).rest);
}

void RaidViewModel::reqRank(Callback<> onComplete)
{
    call(raid::ranking, {}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        ownPlace = info.at(1).int32Or(0);
        ownScore = info.at(2).integerOr(0);
        scoreRank = answer["score"].map(RaidScoreRow::from);
        killRank = answer["kill"].map(BossKillRow::from);
        onComplete();
    });
}

// Nothing changes until the answer arrives. The new point total is the server's, while the count
// for the offer is raised locally; an offer not yet counted starts from 0 and becomes 1.
void RaidViewModel::reqExchange(const RaidExchangeRow& offer, Callback<const Awards&> onComplete, CallOptions options)
{
    call(
        raid::exchange, {{"sort", offer.exchangeID}},
        [=, this](const Value& answer) {
            myPoint = answer["info"].at(1).integer();
            ++exchange[offer.exchangeID];
            userModel().award(offer.reward);
            onComplete({offer.reward});
        },
        std::move(options));
}

raidDay::RaidDayTable RaidViewModel::getStartOverTimeTable()
{
    return raidDay::dayTable(timelib::getCurTime(), serverData().table<RaidRow>().rows());
}

// The phase's number less one is the row: 1 reads the first row. A phase of 0 wraps round to a
// huge index, which the size check turns into 0, 0 like any missing row.
std::pair<int, int> RaidViewModel::hoursOf(Phase phase)
{
    const auto& rows = serverData().table<RaidRow>().rows();
    const auto index = static_cast<std::size_t>(phase) - 1;
    return index < rows.size() ? std::pair(rows[index].pStart, rows[index].pEnd) : std::pair(0, 0);
}

void RaidViewModel::reqIntoCrops(Callback<> onComplete)
{
    call(raid::intoArmy, {}, [=, this](const Value& answer) {
        army = RaidWaveInfo::from(answer["info"]);
        welfare::takeList(answer);
        onComplete();
    });
}

// Sends the servant against the current wave and ends in one of three callbacks: onComplete with
// the result, onBonusChanged when the answer reports a changed bonus, or onReread after a loss,
// once the raid and then the army have been read again.
void RaidViewModel::reqAttackCrops(int servantID, Callback<const RaidAttackResult&> onComplete,
                                   Callback<> onBonusChanged, Callback<> onReread)
{
    const Value request{{"cmd", raid::attackWave.code},
                        {"legionID", army.wave},
                        {"servantID", servantID},
                        {"fightPower", player::getServantFightValue(servantID)}};
    call(
        request,
        [=, this](const Value& answer) {
            // With a changed bonus the handler stops here: wave, points and rewards stay as they
            // were and onComplete is not called.
            if (const auto message = welfare::takeChange(answer)) {
                welfare::showChange(*message, onBonusChanged);
                return;
            }
            army = RaidWaveInfo::from(answer["info"]);
            const Value& result = answer["result"];
            const Awards gained = awardsFrom(result.at(3));
            // Only the rest of the award goes on to the result; the points come from their own
            // field, so point entries in the award are not added a second time.
            RaidAttackResult outcome{.isDestroyed = result.at(1).integerOr(0) != 0,
                                     .points = result.at(2).integerOr(0),
                                     .awards = getIntergralNunInReward(gained).rest};
            myPoint += outcome.points;
            userModel().award(outcome.awards);
            onComplete(outcome);
        },
        rereadAfterLoss(keepingAlive([this, onReread] { reqEnter([this, onReread] { reqIntoCrops(onReread); }); })));
}

// Shared by entering the commander's fight and by striking him. The state is built anew, so a
// value missing from the answer falls to 0 or empty instead of keeping an old one.
void RaidViewModel::takeBoss(const Value& answer)
{
    const Value& base = answer["base"];
    boss = {.health = base.at(1).at(1).integerOr(0),
            .fullHealth = base.at(1).at(2).integerOr(0),
            .killer = base.at(2).at(1).textOr(""),
            .participants = base.at(2).at(2).int32Or(0),
            .ownPlace = base.at(3).at(1).int32Or(0),
            .myDamage = base.at(3).at(2).integerOr(0),
            .sorties = battle::SortieList::from(base.at(4)),
            .rank = answer["rank"].map(BossDamageRow::from),
            .isKnown = true};
    // The main screen's banner reads killerName, so it is kept in step with the fight's own
    // record.
    killerName = boss.killer;
    if (boss.health <= 0)
        showRank = true;
}

// Once the commander is known to be dead no request is sent, and the callback runs at once, before
// this method returns.
void RaidViewModel::reqBoss(Callback<> onComplete)
{
    if (isBossDead()) {
        onComplete();
        return;
    }
    call(raid::intoBoss, {}, [=, this](const Value& answer) {
        takeBoss(answer);
        welfare::takeList(answer);
        onComplete();
    });
}

// Ends in the same three ways as the attack on a wave, except that its reread asks for the
// commander's state.
void RaidViewModel::reqBossFight(int servantID, Callback<const BossBlow&> onComplete, Callback<> onBonusChanged,
                                 Callback<> onReread)
{
    const Value request{{"cmd", raid::attackBoss.code},
                        {"servantID", servantID},
                        {"fightPower", player::getServantFightValue(servantID)}};
    call(
        request,
        [=, this](const Value& answer) {
            if (const auto message = welfare::takeChange(answer)) {
                welfare::showChange(*message, onBonusChanged);
                return;
            }
            const Value& info = answer["info"];
            // Must come before the test below, which needs the health after this blow. Health 0
            // with the kill flag 1 counts as the last blow; health 0 without it earns nothing.
            takeBoss(answer);
            BossBlow blow{.points = info.at(2).integerOr(0), .killBoss = info.at(3).integerOr(0) == 1};
            // A blow on a commander already dead, that did not kill him, took place nowhere.
            if (boss.health > 0 || blow.killBoss) {
                blow.awards = getIntergralNunInReward(awardsFrom(info.at(4))).rest;
                myPoint += blow.points;
                userModel().award(blow.awards);
            } else {
                blow.points = 0;
            }
            onComplete(blow);
        },
        rereadAfterLoss(keepingAlive([this, onReread] { reqEnter([this, onReread] { reqBoss(onReread); }); })));
}

// The ranking is fetched once per model; later calls go straight to the callback with the stored
// rows. The flag is set only when an answer has arrived.
void RaidViewModel::reqDamage(Callback<> onComplete)
{
    if (hadCall140202) {
        onComplete();
        return;
    }
    call(raid::damageRanking, {}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        auto ranking = answer["rank"].map(BossDamageRow::from);
        // bossRank and bossAward are filled too, because the main screen shows its reward popup
        // from them on its next build.
        myDamageRank = bossRank = info.at(1).int32Or(0);
        myDamage = info.at(2).integerOr(0);
        bossAward = awardsFrom(info.at(3));
        // The reward reaches the record here, once; the popup that shows it later gives nothing.
        const PointSplit split = getIntergralNunInReward(bossAward);
        myPoint += split.points;
        userModel().award(split.rest);
        damageRank = std::move(ranking);
        hadCall140202 = true;
        onComplete();
    });
}

// Takes the first servant still free in the player's stored order, or 0 when none is left.
int RaidViewModel::proposedBossServant() const
{
    const std::vector<int> free = boss.sorties.getNotCombat(battle::SortieOrder::stored(raidOrderMemo));
    return free.empty() ? 0 : free.front();
}

int RaidViewModel::waveCount() const
{
    return static_cast<int>(legion().size());
}

// Keeps the wave within the table for display: with 10 waves, 11 shows as 10. The upper bound is
// at least 1 because std::clamp needs its bounds in order, even for an empty table.
int RaidViewModel::shownWave() const
{
    return std::clamp(army.wave, 1, std::max(waveCount(), 1));
}

// Waves count from 1 and rows from 0, so wave 3 reads row 2. A number outside the table gives 0.
Amount RaidViewModel::wavePower(int wave) const
{
    return wave >= 1 && wave <= waveCount() ? legion()[static_cast<std::size_t>(wave) - 1].power : 0;
}

std::string RaidViewModel::waveName(int wave) const
{
    return wave >= 1 && wave <= waveCount() ? legion()[static_cast<std::size_t>(wave) - 1].name : "";
}

// A wave of power 1000 with 300 dealt has 700 left; with 1200 dealt it has 0, not -200.
Amount RaidViewModel::remainingHealth() const
{
    return isArmyDestroyed() ? 0 : std::max<Amount>(wavePower(army.wave) - army.dealt, 0);
}

// Unlike the choice for the commander, this one also passes on the wave's remaining health.
int RaidViewModel::proposedServant() const
{
    const std::vector<int> free =
        army.sorties.getNotCombat(battle::SortieOrder::stored(raidOrderMemo), remainingHealth());
    return free.empty() ? 0 : free.front();
}

} // namespace raid
