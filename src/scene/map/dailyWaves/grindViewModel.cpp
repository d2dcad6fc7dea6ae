/*
 * Sends the requests of a day's run and turns each answer into the next Run. Entering and fighting
 * both go through read(), which works on a copy, and mappingEnter(), which stores it; a fight
 * passes through settle() in between, which derives the gains from the difference of the two
 * states. The derived classes only read the fields that are special to their grind. Costs are
 * cached until the next settled fight, and the ranking is handed on without being kept.
 */
#include "scene/map/dailyWaves/grindViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/tableReload.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"

namespace dailyWaves {
namespace {

/// Far beyond any day's run; it keeps sums of stages from overflowing.
constexpr int mostStages = 1'000'000;

} // namespace

// The name is not in the row but in the table of NPCs, which therefore has to be loaded first;
// reqEnter() sees to that before it asks for the run.
Enemy Enemy::from(const Value& row)
{
    const int npcID = row.at(1).int32();
    return {.npcID = npcID,
            .name = serverData().table<MapNpcRow>().at(npcID).name,
            .soldier = row.at(2).integer(),
            .awardFormat = awardsFrom(row.at(3)),
            .npcPower = row.at(4).integer()};
}

void GrindViewModel::reqEnter(Callback<> onEntered)
{
    gUI::withTables({grind.table}, keepingAlive([=, this] {
                        call(grind.cmd.enter, {}, [=, this](const Value& answer) {
                            mappingEnter(read(answer));
                            onEntered();
                        });
                    }));
}

void GrindViewModel::reqFight(int rival, Callback<const Outcome&> onComplete)
{
    call(grind.cmd.fight, {{grind.rivalField, rival}},
         [=, this](const Value& answer) { onComplete(settle(answer, readFight(answer))); });
}

void GrindViewModel::reqEnterOneKey(Callback<const std::vector<Amount>&> onComplete)
{
    // With the costs at hand the callback runs at once, before this method returns.
    if (oneKeyData)
        return onComplete(*oneKeyData);
    call(grind.cmd.costs, {}, [=, this](const Value& answer) {
        oneKeyData = answer["info"].map(&Value::integer);
        onComplete(*oneKeyData);
    });
}

void GrindViewModel::reqOneKeyFight(int lastStage, Callback<const Outcome&> onComplete)
{
    call(grind.cmd.oneKey, {{"levelNum", lastStage}}, [=, this](const Value& answer) {
        // No single rival is involved, so rivalLeft keeps its 0.
        onComplete(settle(answer, {.awardWin = conbineFormat(awardsFrom(answer["pkReward"]))}));
    });
}

void GrindViewModel::reqRank(Callback<const Ranking&> onComplete)
{
    call(grind.cmd.rank, {}, [=, this](const Value& answer) {
        onComplete({.place = answer["rank"].at(1).int32(),
                    .score = answer["rank"].at(2).integer(),
                    .lines = answer[grind.rankField].map(
                        [](const Value& row) { return Ranking::Line{row.at(1).text(), row.at(3).integer()}; })});
    });
}

bool GrindViewModel::hasDayTurned() const
{
    // The reference time is renewed by entering and by fights, not by costs or rankings. It starts
    // at 0, so the day counts as turned until the first entry.
    return refTime <= timelib::getCurTime();
}

Amount GrindViewModel::held() const
{
    // The amount of 0 is a filler; the entry only says which resource is asked for.
    return userModel().getCurNumber(AwardEntry::resource(grind.currency, 0));
}

Run GrindViewModel::read(const Value& answer) const
{
    // Starts from the present state, so fields that an answer leaves out keep their values. A
    // stage out of range throws before anything is stored.
    Run next = data;
    if (const Value& info = answer["info"]; info.isPresent()) {
        next.stage = info.at(1).int32();
        next.hisMax = info.at(3).int32();
        next.oneKeyNeedWave = info.at(4).int32();
        next.lastStage = info.at(5).int32();
        next.ownScore = info.at(6).integer();
        next.purse = info.at(7).integer();
        if (next.stage < 1 || next.stage > mostStages)
            throw BadAnswer("no such stage");
    }
    readOwn(answer, next);
    return next;
}

void GrindViewModel::mappingEnter(Run next)
{
    data = std::move(next);
    refTime = timelib::get24Sec();
    // Only the expedition's answers set exp, so this block leaves the player record alone in the
    // trade.
    if (data.exp) {
        userModel().setTotal(AwardEntry::resource(Resource::exp, *data.exp));
        userModel().setTotal(AwardEntry::resource(Resource::soldier, data.purse));
    }
}

Outcome GrindViewModel::settle(const Value& answer, Outcome outcome)
{
    // Read first, so that a bad answer throws before any award is booked.
    Run next = read(answer);
    userModel().award(outcome.awardWin);
    oneKeyData.reset();
    // The differences need the old state, so they come before mappingEnter() replaces it. Going
    // from stage 4 to 7 gives 3 stages won; an unchanged stage gives 0, which is what isWin()
    // takes for a loss. A purse going from 5000 to 4200 gives 800 spent.
    outcome.stagesWon = next.stage - data.stage;
    outcome.score = next.ownScore - data.ownScore;
    outcome.exp = next.exp.value_or(userModel().exp) - userModel().exp;
    outcome.spent = data.purse - next.purse;
    mappingEnter(std::move(next));
    // Written last, so that the purse from the answer stands, whatever the awards have added to
    // the same resource.
    userModel().setTotal(AwardEntry::resource(grind.currency, data.purse));
    return outcome;
}

void TaofaViewModel::readOwn(const Value& answer, Run& next) const
{
    if (const Value& info = answer["info"]; info.isPresent()) {
        next.score = info.at(2).at(1).integer();
        next.userExp = info.at(2).at(2).integer();
        next.exp = info.at(8).integer();
    }
    // Without a list in the answer the earlier enemies stay.
    if (answer["list"].isPresent())
        next.npcList = answer["list"].map(Enemy::from);
}

Outcome TaofaViewModel::readFight(const Value& answer) const
{
    // A missing soldier count is read as 0 left.
    return {.awardWin = awardsFrom(answer["pkReward"]), .rivalLeft = answer["npcSoldier"].at(1).integerOr(0)};
}

void TradeViewModel::readOwn(const Value& answer, Run& next) const
{
    if (answer["info"].isPresent())
        next.nextAward = awardsFrom(answer["info"].at(8));
}

Outcome TradeViewModel::readFight(const Value& answer) const
{
    return {.awardWin = awardsFrom(answer["pkInfo"].at(2)), .rivalLeft = answer["pkInfo"].at(1).integer()};
}

} // namespace dailyWaves
