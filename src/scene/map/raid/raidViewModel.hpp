// The raid's state for one visit: the day's windows, the army's waves, the points and the servants' sorties.
#pragma once

#include "data/storageData.hpp"
#include "gamelib/battle/sortieList.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"
#include "rules/raidDay.hpp"

namespace raid {

/// The order of the raid's servant lists; the picker keeps it.
constexpr StoredKey raidOrderMemo{Shelf::userData, "raidViewUpDown"};

enum class Phase { army = 1, boss = 2 };

struct WaveKillRow {
    std::string name;
    int wave = 0;
    Awards award;
    int honorID = 0;

    static WaveKillRow from(const Value& row);
};

/// The army as the server last told it.
struct RaidWaveInfo {
    /// Past the last wave once the whole army is destroyed.
    int wave = 0;
    /// Already dealt to the standing wave.
    Amount dealt = 0;
    battle::SortieList sorties;
    std::vector<WaveKillRow> kills;

    static RaidWaveInfo from(const Value& info);
};

/// What one blow on a wave brought.
struct RaidAttackResult {
    bool isDestroyed = false;
    Amount points = 0;
    /// Without the point items.
    Awards awards;
};

struct BossDamageRow {
    std::string name;
    Amount damage = 0;
    int userID = 0;
    int honorID = 0;

    static BossDamageRow from(const Value& row);
};

/// A line of the day's points table.
struct RaidScoreRow {
    std::string name;
    Amount score = 0;

    static RaidScoreRow from(const Value& row);
};

/// Who killed the commander, and how long it took, as the server words it.
struct BossKillRow {
    std::string name;
    std::string timeSpent;

    static BossKillRow from(const Value& row);
};

/// The commander as the server last told him.
struct RaidBossState {
    Amount health = 0;
    Amount fullHealth = 0;
    /// Empty while he lives.
    std::string killer;
    int participants = 0;
    int ownPlace = 0;
    Amount myDamage = 0;
    battle::SortieList sorties;
    std::vector<BossDamageRow> rank;
    bool isKnown = false;
};

/// What one blow on the commander brought.
struct BossBlow {
    Amount points = 0;
    bool killBoss = false;
    /// Without the point items.
    Awards awards;
};

/// The summed point items of an award list, and the rest of it in its order.
struct PointSplit {
    Amount points = 0;
    Amount tally = 0;
    Awards rest;
};
PointSplit getIntergralNunInReward(const Awards& awards);

class RaidViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// Takes an entry answer; its rank reward reaches the record without the point items.
    void mappingEnter(const Value& answer);

    /// The points table and the commander's killers.
    void reqRank(Callback<> onComplete);
    /// Calls back with the reward, once it is in the player record and the balance is the answer's.
    void reqExchange(const RaidExchangeRow& offer, Callback<const Awards&> onComplete, CallOptions options);
    /// Times already exchanged, by `sort`; an offer without an entry has never been exchanged.
    const std::map<int, int>& getHadExchangeDic() const { return exchange; }

    static raidDay::RaidDayTable getStartOverTimeTable();
    /// The window's hours, for the windows panel.
    static std::pair<int, int> hoursOf(Phase phase);

    void reqIntoCrops(Callback<> onComplete);
    /// Calls back with the blow's result, or, when the state's bonus changed meanwhile, after its dialog; or with
    /// `onReread` once the raid and its army are read again, after the blow lost its answer on the line.
    void reqAttackCrops(int servantID, Callback<const RaidAttackResult&> onComplete, Callback<> onBonusChanged,
                        Callback<> onReread);

    const RaidWaveInfo& intoCropsData() const { return army; }
    battle::SortieList& armySorties() { return army.sorties; }
    int waveCount() const;
    /// The standing wave, at most the last one.
    int shownWave() const;
    bool isArmyDestroyed() const { return army.wave > waveCount(); }
    Amount wavePower(int wave) const;
    std::string waveName(int wave) const;
    Amount remainingHealth() const;
    /// The proposal for the standing wave: the weakest free servant who destroys it, else by the stored order; 0
    /// when none is free.
    int proposedServant() const;

    /// Answered at once, without a request, once the commander is known dead.
    void reqBoss(Callback<> onComplete);
    /// The same for the commander, read again with the raid after a lost answer.
    void reqBossFight(int servantID, Callback<const BossBlow&> onComplete, Callback<> onBonusChanged,
                      Callback<> onReread);
    /// The final ranking, asked once a visit; its reward's points join the balance, and it waits in `bossAward`.
    void reqDamage(Callback<> onComplete);

    const RaidBossState& bossData() const { return boss; }
    battle::SortieList& bossSorties() { return boss.sorties; }
    bool isBossDead() const { return boss.isKnown && boss.health <= 0; }
    /// The proposal for the commander: the first free servant in the stored order, or 0.
    int proposedBossServant() const;

    Amount myPoint = 0;
    /// Set when an answer first reports the commander dead; the kill banner opens the ranking once and clears it.
    bool showRank = false;
    std::vector<BossDamageRow> damageRank;
    int myDamageRank = 0;
    Amount myDamage = 0;
    /// The rank reward still to be shown; emptied by the screen that shows it.
    Awards bossAward;
    int bossRank = 0;
    std::string killerName;
    int ownPlace = 0;
    Amount ownScore = 0;
    std::vector<RaidScoreRow> scoreRank;
    /// The latest first.
    std::vector<BossKillRow> killRank;

private:
    void takeBoss(const Value& answer);

    RaidWaveInfo army;
    RaidBossState boss;
    bool hadCall140202 = false;
    std::map<int, int> exchange;
};

} // namespace raid
