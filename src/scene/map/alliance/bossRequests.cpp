// The alliance's requests of its boss instances and of its recharge event.
#include "scene/map/alliance/allianceViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/battle/welfare.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/allianceRules.hpp"
#include "rules/commands/allianceBosses.hpp"
#include "rules/commands/allianceRecharge.hpp"

namespace alliance {
using allianceRules::BossOpening;

// Reads the bosses and the servants' sorties anew. The whole answer is taken apart into locals
// before the members are replaced, and `onComplete` comes last, so it sees the new state.
void AllianceViewModel::reqRaid(Callback<> onComplete)
{
    send({{"cmd", allianceBosses::bossList.code}}, [this, onComplete](const Value& answer) {
        auto list = answer["boss"].map(BossEntry::from);
        // `reqOpenRaid` relies on this order: it takes the last entry for the elite boss.
        std::ranges::sort(list, {}, &BossEntry::bossLV);
        const battle::SortieList sorties = battle::SortieList::from(answer["servant"]);
        bossList = std::move(list);
        servants = sorties;
        // An awake elite boss counts only for a player to whom it is open. If it is the only one
        // awake, the flag stays false for everybody else.
        allianceInfo.base.isOpenBoss = std::ranges::any_of(bossList, [](const BossEntry& entry) {
            return entry.state == BossState::awake &&
                   (entry.bossLV <= allianceRules::lastOrdinaryBossLV || userModel().isOpenEliteBoss);
        });
        refreshIsEliteBoss();
        tryCall(onComplete);
    });
}

// Wakes a boss for the alliance's wealth or for the player's gold; an `openType` other than wealth
// is treated as gold. When a check fails nothing is sent and `onComplete` isn't called.
void AllianceViewModel::reqOpenRaid(int bossLV, int openType, Callback<> onComplete)
{
    const AllianceBossRow* row = serverData().table<AllianceBossRow>().find(bossLV);
    if (!row || !checkCanOpenBoss())
        return;
    const bool isWealth = static_cast<BossOpening>(openType) == BossOpening::wealth;
    // A balance equal to the price is enough: at a price of 500, 500 passes and 499 gets the
    // notice.
    if (isWealth ? row->wealth > userModel().alliance.wealth : row->gold > userModel().gold) {
        gUI::toast(isWealth ? "Не хватает богатства союза" : "Не хватает золотых слитков");
        return;
    }
    // Copied, so that the answer's handler carries its own row and doesn't hold a pointer into the
    // table.
    const AllianceBossRow opened = *row;
    send({{"cmd", allianceBosses::wake.code}, {"bossLV", bossLV}, {"openType", openType}},
         [this, opened, isWealth, onComplete](const Value& answer) {
             // The elite boss is found by position, the others by level. The test for an empty
             // list is needed because there is nothing before the end of an empty list to step
             // back to.
             const auto entry = opened.bossLV == allianceRules::eliteBossLV
                                    ? (bossList.empty() ? bossList.end() : std::prev(bossList.end()))
                                    : std::ranges::find(bossList, opened.bossLV, &BossEntry::bossLV);
             if (entry != bossList.end())
                 entry->state = BossState::awake;
             // The price is deducted only now that the server has answered, so a refused request
             // costs nothing locally. Only gold is also written to the log of spending.
             if (isWealth) {
                 userModel().reduce(AwardEntry::resource(Resource::allianceWealth, opened.wealth));
             } else {
                 logServerUtil().logGoldUse(opened.gold);
                 userModel().reduce(AwardEntry::resource(Resource::gold, opened.gold));
             }
             allianceInfo.base.isOpenBoss = true;
             takeNotice(answer);
             // The answer's figures already count the price: mapped after the local deduction, they have the last word.
             if (answer["aBase"].isPresent())
                 mappintAllianceBaseInfo(BaseInfo::from(answer["aBase"]));
             tryCall(onComplete);
         });
}

// Fills `boss` and `tBossRecord`, the two members that the fight screen reads when it opens, and
// only then calls `onComplete`.
void AllianceViewModel::reqEnterRaid(int bossLV, Callback<> onComplete)
{
    send({{"cmd", allianceBosses::enterInstance.code}, {"bossLV", bossLV}}, [this, onComplete](const Value& answer) {
        const BossEntry entry = BossEntry::from(answer["boss"]);
        auto log = answer["firstNotice"].map(BossRecord::from);
        welfare::takeList(answer);
        boss = entry;
        tBossRecord = std::move(log);
        tryCall(onComplete);
    });
}

// Sends one blow and applies its result to the model before the screen hears of it. If the answer
// is lost, `reqRaid` refills the sorties and then `reqEnterRaid` the boss and its log; `onReread`
// runs after both, since the screen needs all three.
void AllianceViewModel::reqFight(int bossLV, int servantID, Callback<const FightOutcome&> onComplete,
                                 Callback<> onReread)
{
    const Amount fightPower = servantID > 0 ? player::getServantFightValue(servantID) : 0;
    send(
        {{"cmd", allianceBosses::fight.code}, {"bossLV", bossLV}, {"servantID", servantID}, {"fightPower", fightPower}},
        [this, servantID, onComplete](const Value& answer) {
            // The answer may bring a change message in place of a fight. The boss, the log and the
            // sorties then stay as they were, and the empty result tells the screen that no blow
            // was struck.
            if (const auto message = welfare::takeChange(answer)) {
                isChangeWeafer = true;
                return tryCall(onComplete, FightOutcome{.msg = *message});
            }
            isChangeWeafer = false;
            // Worked out on this side for the animation; the damage that the server counted is in
            // `result`.
            const Amount damage = servantID > 0 ? player::getServantFightValue(servantID) : 0;
            const BossEntry entry = BossEntry::from(answer["boss"]);
            const BossResult result = BossResult::from(answer["my"]);
            boss = entry;
            tBossRecord = answer["firstNotice"].map(BossRecord::from);
            // A blow that did no damage doesn't use up the servant, who stays available for
            // another.
            if (result.damage > 0)
                servants.recordSortie(servantID);
            // The contribution is added to both the current balance and the all-time total: a
            // result of 40 raises each by 40.
            userModel().edit([&](PlayerRecord& record) {
                if (result.isKill && result.award)
                    userModel().award(*result.award);
                record.alliance.contribution += result.contribution;
                record.alliance.contributionAll += result.contribution;
            });
            takeNotice(answer);
            tryCall(onComplete,
                    FightOutcome{
                        .health = entry.health, .damage = damage, .result = result, .msg = answer["msg"].textOr()});
        },
        // The contribution comes with the alliance, the servants' sorties with the bosses.
        rereadingAfterLoss(
            [this, bossLV, onReread] { reqRaid([this, bossLV, onReread] { reqEnterRaid(bossLV, onReread); }); }));
}

// Replaces the log as a whole, so repeated calls don't pile up duplicate lines.
void AllianceViewModel::reqTranNotice(int bossLV, Callback<> onComplete)
{
    send({{"cmd", allianceBosses::bossNotices.code}, {"bossLV", bossLV}}, [this, onComplete](const Value& answer) {
        tBossRecord = answer["bossNotice"].map(BossRecord::from);
        tryCall(onComplete);
    });
}

// The rows are handed straight to the caller in the server's order, which the window takes as the
// ranking, and nothing is kept in the model.
void AllianceViewModel::reqBossRank(int bossLV, Callback<const std::vector<DamageRow>&> onComplete)
{
    send({{"cmd", allianceBosses::damageRanking.code}, {"bossLV", bossLV}},
         [onComplete](const Value& answer) { tryCall(onComplete, answer["damage"].map(DamageRow::from)); });
}

// Merges the answer into the stored state: claimed levels are added to those already known, and a
// class overwrites only the entry with its own level. The total, the member count and the ranking
// are replaced.
void AllianceViewModel::reqIntoAllianceRecharge(Callback<> onComplete)
{
    call(allianceRecharge::state, {}, [this, onComplete](const Value& answer) {
        RechargeState& state = intoAllianceRechargeInfo;
        const auto classes = answer["receiveInfo"].map(RechargeClassState::from);
        const auto rank = answer["rank"].map(RechargeMemberRow::from);
        state.total = answer["info"].at(1).integerOr(0);
        state.members = answer["info"].at(2).int32Or(0);
        for (const Value& levelID : answer["info"].at(3).items())
            state.claimed.insert(levelID.int32());
        for (const RechargeClassState& entry : classes)
            state.classes[entry.levelID] = entry;
        state.rank = rank;
        // The state has now been read, so the mark for a new activity goes out.
        allianceInfo.self.isAllianceNewActivity = false;
        tryCall(onComplete);
    });
}

// Grants the reward, then moves the level from the list of those waiting to the claimed ones. Both
// must change together, or the level would appear as waiting and claimed at once.
void AllianceViewModel::reqGetAllianceAward(int levelID, Callback<const Awards&> onComplete)
{
    call(allianceRecharge::claim, {{"levelID", levelID}}, [this, levelID, onComplete](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        userModel().award(reward);
        std::erase(allianceInfo.self.isGetAllianceRecharge, levelID);
        intoAllianceRechargeInfo.claimed.insert(levelID);
        tryCall(onComplete, reward);
    });
}

void AllianceViewModel::reqGetRecord(int levelID, Callback<const RechargeReceivers&> onComplete)
{
    call(allianceRecharge::receivers, {{"levelID", levelID}}, [onComplete](const Value& answer) {
        const Value& info = answer["info"];
        RechargeReceivers receivers{.receive = answer["receive"].map(RechargeReceiverRow::from)};
        // The two counts are set only if the server sent them, so the caller can tell missing
        // counts from counts of zero.
        if (!info.items().empty())
            receivers.counts = std::pair(info.at(1).int32Or(0), info.at(2).int32Or(0));
        tryCall(onComplete, receivers);
    });
}

} // namespace alliance
