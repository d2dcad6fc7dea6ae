// The weekly alliance battle as the popup sees it: the week, the opponent, the player's dispatch and his alliance's
// join list, the battle of the day and the records of others, and the awards. Its requests pass through the alliance
// screen's `baseCall`.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/allianceBattle/battleModel.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"
#include "scene/map/alliance/api.hpp"

#include <optional>

namespace allianceFight {

using allianceBattle::Hp;

/// An opponent as the entry names him: `enemy` and `last`.
struct EnemyRecord {
    int areaType = 0;
    std::int64_t allianceID = 0;
    std::string name;
    int lv = 0;
    std::optional<int> fightRank;
    /// 2: the alliance has been disbanded.
    int state = 0;
    int sendNum = 0;

    bool isNone() const { return allianceID == allianceBattle::noOpponent; }
    static EnemyRecord from(const Value& row);
};

/// One side of a battle record.
struct NoticeSide {
    int areaType = 0;
    std::int64_t allianceID = 0;
    std::string name;
    Hp total = 0;

    static NoticeSide from(const Value& side);
};

/// A settled battle of some pair, newest first.
struct NoticeRow {
    NoticeSide winner;
    NoticeSide loser;
    std::string time;

    static NoticeRow from(const Value& row);
};

/// The state of the last battle's awards.
struct AwardGetInfo {
    bool isPresent = false;
    Seconds claimFrom = 0;
    /// Who claimed the alliance's award; empty while nobody has.
    std::string claimer;
    /// 0 claimable, 1 claimed, -1 the player did not fight.
    int personal = -1;
    bool hasAwards = false;
    bool isWin = false;

    static AwardGetInfo from(const Value& status);
};

/// What the popup is handed, and opens the rankings with.
using FightParams = alliance::FightParams;

class AllianceFightViewModel : public ViewModel, public allianceBattle::BattleModel {
public:
    void reqEnter(Callback<> onEntered) override;
    bool isPop() const override { return true; }

    AllianceFightViewModel() : BattleModel(allianceBattle::weeklyRules) {}
    int minJoinPerNum() const override { return minJoin; }
    int enemyAllicaneState() const override { return enemy.state; }
    void reqCheckJoin(Callback<> onDone) override;
    void reqCheckServant(int servantID, Callback<> onDone) override;
    void reqUsePlan(int planID, int servantID, Callback<> onDone) override;

    // The week.
    Seconds openFightTime() const { return battleTime + calcResultTime; }
    Seconds getPreOverTime() const { return battleTime - preparation; }
    const std::array<int, 3>& openFightWeekNum() const { return weekDays; }
    bool isPreparing() const;
    /// Text segments of the bubbles.
    std::vector<TextRun> getPrepareText() const;
    std::vector<TextRun> getOpenFightText() const;
    std::optional<int> fightRank() const { return myAllianceFightRank; }
    const std::optional<EnemyRecord>& opponent() const { return enemyDrawn; }
    const EnemyRecord& lastEnemy() const { return lastOpponent; }
    const std::vector<NoticeRow>& notices() const { return tNotice; }

    // The fight of the day.
    void reqEnterFight(Callback<> onDone);
    /// The result has been fought; the line-ups only, before.
    bool isFought() const { return fightState > 0; }
    /// Opened before on this device: the replay starts at its end.
    bool isSeen() const { return isSkip; }
    void reqGetNotice(Callback<> onDone);
    void reqFightPlayback(const NoticeRow& row, Callback<> onDone);

    // The awards.
    const AwardGetInfo& awards() const { return awardGetInfo; }
    bool isShowRed() const;
    bool isShowAward() const;
    Seconds claimEnd() const { return awardGetInfo.claimFrom + claimWindow - calcResultTime; }
    const std::array<Awards, 2>& awardLists() const { return aAwardList; }
    void reqPersonAward(Callback<> onDone);
    /// 1 the alliance's award, 2 the player's own; the callback gets what was granted.
    void reqGetAward(int receiveType, Callback<const Awards&> onDone);

    FightParams fightParams() const { return params<FightParams>(); }
    /// The servants' names as the commentary and the panels need them.
    static std::string servantName(int servantID);

private:
    static constexpr Seconds preparation = 43200;
    static constexpr Seconds claimWindow = 129600;

    void send(Value data, Callback<const Value&> onAnswer);
    /// A command with the group's area, the login's server and the player, and the fields of `extra`.
    Value request(std::string_view cmd, const Value& extra = Value::record()) const;
    void mappingEnter(const Value& answer);
    /// The join list, and the servants who have fought, of an answer.
    void takeJoinsAndFought(const Value& answer);

    std::shared_ptr<alliance::AllianceModel> allianceModel;
    int areaID = 0;

    Seconds battleTime = 0;
    Seconds calcResultTime = 0;
    std::array<int, 3> weekDays{};
    std::optional<int> myAllianceFightRank;
    int minJoin = 0;
    std::optional<EnemyRecord> enemyDrawn;
    EnemyRecord enemy;
    EnemyRecord lastOpponent;
    std::vector<NoticeRow> tNotice;
    AwardGetInfo awardGetInfo;
    std::array<Awards, 2> aAwardList;

    int fightState = 0;
    bool isSkip = false;
};

} // namespace allianceFight
