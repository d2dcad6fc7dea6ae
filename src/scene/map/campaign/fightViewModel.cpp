/*
 * Keeps the state of the campaign and turns the server's answers into it. Entering loads the
 * enemy, the sorties, the locks and the auto battle, and the other requests build on that. Answers
 * to a wave, a blow at the boss and an auto battle claim all pass through `takeFight`, which
 * compares the player's old position with the new one to learn how far the fight has led. The
 * model is changed before a callback runs, so the views can draw from it straight away.
 */
#include "scene/map/campaign/fightViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/campaignRules.hpp"
#include "rules/commands/campaign.hpp"
#include "rules/tables/rows/mapNpcRow.hpp"
#include "sdks/sdk.hpp"

#include <fmt/format.h>

namespace campaign {
namespace {

// Chapters above this one can be played only while `isOpenNewFight` is set.
constexpr int lastOldChapter = 200;
constexpr StageID afterFirstWave{1, 1, 2};
constexpr int enteredFunnelPoint = 11;
constexpr int firstWinFunnelPoint = 12;
constexpr int loginAgainStat = -7;

int chapterCount()
{
    // The count also serves as the highest chapter number, which holds only while chapters are
    // numbered from 1 without gaps.
    return serverData().table<MapRow>().size();
}

/// Throws BadAnswer for a wave that the tables do not have.
StageID stageFrom(const Value& row)
{
    const StageID stage{row.at(2).int32(), row.at(3).int32(), row.at(4).int32()};
    // One chapter past the last is the position of a finished campaign and has no rows to look up.
    // With 210 chapters, 211 is accepted, while 212 goes to the lookup and throws. The lookup is
    // made for that check alone; its result is dropped.
    if (stage.mapID != chapterCount() + 1)
        fullEnemyAt(serverData().tables(), stage);
    return stage;
}

Amount soldiersFrom(const Value& answer)
{
    // Keeps the number within what a resource may hold, so -5 becomes 0.
    return std::clamp<Amount>(answer["info"].at(1).integer(), 0, resourceMax);
}

void setSoldiers(Amount soldiers)
{
    // Replaces the total instead of adding to it, because the answer carries the number of
    // soldiers that remain.
    userModel().setTotal(AwardEntry::resource(Resource::soldier, soldiers));
}

} // namespace

Jump getJumType(const StageID& before, const StageID& after)
{
    // Compared from the largest unit down, since a bigger step resets the smaller ones: from 3-5-4
    // to 4-1-1 all three differ, and it must count as a chapter.
    if (before.mapID != after.mapID)
        return Jump::chapter;
    if (before.strongholdID != after.strongholdID)
        return Jump::stronghold;
    return before.wave != after.wave ? Jump::wave : Jump::none;
}

MapRow shownChapter()
{
    const MapRow* chapter = player::getCurMapConfig();
    if (!chapter)
        throw BadAnswer("no chapter at stage " + userModel().map.code());
    return *chapter;
}

bool isPastLastChapter()
{
    return userModel().map.mapID > chapterCount();
}

bool isCampaignOver()
{
    // Two ways to be over: no chapter is left in the tables, or the next is still closed. With the
    // newer chapters closed, 200 can be played and 201 counts as over.
    return isPastLastChapter() || (!userModel().isOpenNewFight && userModel().map.mapID > lastOldChapter);
}

Enemy Enemy::from(const Value& row)
{
    return {.npcID = serverData().table<MapNpcRow>().at(row.at(1).int32()).npcID,
            .left = std::max<Amount>(row.at(2).integer(), 0)};
}

AutoFightState AutoFightState::from(const Value& row)
{
    // Missing fields become 0, which reads as an auto battle that is not running; only a 1 in
    // field 3 means that it is.
    return {.secondsPerFight = row.at(1).int32Or(0),
            .endTime = row.at(2).int32Or(0),
            .isRunning = row.at(3).integerOr(0) == 1,
            .lockChapter = row.at(4).int32Or(0)};
}

void FightViewModel::reqEnter(Callback<> onEntered)
{
    // Past the last chapter there is no enemy to ask for, so no request is sent and the fields
    // keep their values.
    if (isPastLastChapter())
        return onEntered();
    call(campaign::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void FightViewModel::mappingEnter(const Value& answer)
{
    npc = Enemy::from(answer["info"]);
    quickLockChapter = answer["info"].at(4).int32();
    servants = battle::SortieList::from(answer["servant"]);
    // Left empty when the auto battle is switched off, which is why readers test `autoFight`
    // before looking inside.
    if (userModel().isOpenAutoFight)
        autoFight = AutoFightState::from(answer["auto"]);
    gameProgress = answer["story"].int32Or(0);
    welfare::takeList(answer);
    userModel().edit([&](PlayerRecord& record) { record.isOpenNewPlot = answer["openStoryLine"].flagOr(); });
}

Outcome FightViewModel::takeFight(const Value& answer)
{
    Awards awards = awardsFrom(answer["randReward"]);
    std::ranges::copy(awardsFrom(answer["sourceReward"]), std::back_inserter(awards));
    // Read before anything is stored: a stage unknown to the tables throws here, with the enemy,
    // the position and the awards still untouched.
    const StageID stage = stageFrom(answer["map"]);
    npc = Enemy::from(answer["npc"]);

    // Must be worked out before `record.map` is overwritten; afterwards both sides would be equal
    // and each fight would look lost.
    const Jump jump = getJumType(userModel().map, stage);
    userModel().edit([&](PlayerRecord& record) {
        record.map = stage;
        userModel().award(awards);
    });
    return {jump, std::move(awards)};
}

void FightViewModel::reqFight(Callback<const Outcome&> onComplete)
{
    call(campaign::fightWave, {}, [=, this](const Value& answer) {
        // Read ahead of `takeFight`, so that an unreadable number stops the answer before it has
        // changed anything. It is stored only afterwards, so the server's total stands even if the
        // awards held soldiers.
        const Amount soldiers = soldiersFrom(answer);
        welfare::takeList(answer);
        const Outcome outcome = takeFight(answer);
        setSoldiers(soldiers);

        const bool isFirstWin = userModel().map == afterFirstWave;
        if (isFirstWin)
            sdk().submitExtraData(RoleEvent::firstStageWon);
        onComplete(outcome);
        gReq::reqSubmitPoint(firstWinFunnelPoint, {}, isFirstWin);
    });
}

void FightViewModel::reqBoss(int servantID, Callback<const Outcome&> onComplete,
                             Callback<const std::string&> onBonusChanged)
{
    call(campaign::strikeBoss, {{"servantID", servantID}, {"fightPower", player::getServantFightValue(servantID)}},
         [=, this](const Value& answer) {
             // The server has found a different bonus and the blow did not take place. Nothing
             // else is read from such an answer, and no sortie is used up.
             if (const auto message = welfare::takeChange(answer))
                 return onBonusChanged(*message);
             const Amount soldiers = soldiersFrom(answer);
             // Saved now because `takeFight` overwrites `npc`.
             const Amount healthBefore = npc.left;
             Outcome outcome = takeFight(answer);
             setSoldiers(soldiers);

             // After a chapter jump `npc` is already the next chapter's enemy, so its soldiers
             // must not be taken for the boss's health. A boss with 500 left who falls has taken
             // 500 damage; one who goes from 500 to 320 has taken 180.
             const Amount health = outcome.jump == Jump::chapter ? 0 : npc.left;
             outcome.damage = healthBefore - health;
             // A fallen boss ends the list of sorties; otherwise the servant who struck is marked
             // as having gone out.
             if (health == 0)
                 servants.clear();
             else
                 servants.recordSortie(servantID);
             onComplete(outcome);
         });
}

void FightViewModel::reqPassDrama(Callback<> onComplete)
{
    call(campaign::markStory, {}, [=](const Value&) { onComplete(); });
}

void FightViewModel::reqAutoFight(Callback<> onComplete)
{
    call(campaign::startAutoFight, {}, [=, this](const Value& answer) {
        const Amount soldiers = soldiersFrom(answer);
        // Needs `autoFight` to hold a value, so this request may be made only after an entry with
        // the auto battle switched on. The time per fight and the lock from that entry are kept.
        autoFight->endTime = answer["info"].at(2).int32();
        autoFight->isRunning = true;
        setSoldiers(soldiers);
        onComplete();
    });
}

void FightViewModel::reqAutoAward(Callback<const Outcome&> onComplete)
{
    call(campaign::claimAutoFight, {}, [=, this](const Value& answer) {
        Outcome outcome = takeFight(answer);
        // Done after the awards have been credited, so it changes only what the popup lists.
        outcome.awards = conbineFormat(outcome.awards);
        autoFight->isRunning = false;
        onComplete(outcome);
    });
}

void FightViewModel::reqPlayGame(int choice, Callback<const Awards&> onComplete,
                                 Callback<const std::string&> onSentAway)
{
    call(campaign::playGame, {{"type", choice}},
         [=, this](const Value& answer) {
             // `minus7` below lets this status reach the callback instead of the general handling.
             // The player gets no award, and the game does not count as played.
             if (answer["stat"].integerOr(0) == loginAgainStat)
                 return onSentAway(answer["msg"].textOr());
             const Awards gameAward = awardsFrom(answer["reward"]);
             gameProgress = userModel().map.mapID;
             userModel().award(gameAward);
             onComplete(gameAward);
         },
         {.minus7 = OtherStat::readByAck});
}

bool FightViewModel::isQuickBattleOpen() const
{
    // The lock names the last closed chapter, so with 3 the quick battle opens in chapter 4.
    return userModel().map.mapID > quickLockChapter;
}

bool FightViewModel::isAutoFightOpen() const
{
    return autoFight && userModel().map.mapID > autoFight->lockChapter;
}

std::string FightViewModel::lockLine() const
{
    // Names one lock at a time, the quick battle first. With locks 3 and 5, chapters 1 to 3 name
    // 3, chapters 4 and 5 name 5, and from 6 on the line is empty.
    if (!isQuickBattleOpen())
        return fmt::format("*Пройдите главу {}, чтобы открыть быстрый бой", quickLockChapter);
    if (autoFight && !isAutoFightOpen())
        return fmt::format("*Пройдите главу {}, чтобы открыть автобой", autoFight->lockChapter);
    return "";
}

int FightViewModel::getCurfightNum() const
{
    // The tables hold no waves for a position past the last chapter, so a finished campaign is
    // answered without asking them.
    return isCampaignOver() ? 0 : static_cast<int>(wavesLeft(serverData().tables(), userModel().map).size());
}

Amount FightViewModel::getCurSoldierNum() const
{
    // Counts with what is left of the present enemy, so the cost changes whenever an answer
    // replaces `npc`.
    return autoBattleCost(serverData().tables(), userModel().map, npc.left, player::getAttrs()[Attribute::force]);
}

} // namespace campaign
