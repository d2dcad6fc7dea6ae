// The squad contest of one institute: the player's squad and its members, the squads of the search, the leading rows
// of both rankings, the places and the claims. The squads' own requests are the event kit's, with the contest's
// choices; the rest go to the contest's cross-server address.
#pragma once

#include "gamelib/crossServer/crossRankModel.hpp"
#include "gamelib/eventKit/squadTeam.hpp"
#include "rules/squadContest.hpp"
#include "rules/tables/rows/capitalRows.hpp"

namespace squadContest {

/// 1 may take part, 2 watches (office too low), 3 must first join an alliance.
enum class Eligibility { player = 1, observer = 2, needsAlliance = 3 };

/// A squad as the search lists it.
struct TeamListRow {
    std::int64_t leaderID = 0;
    int leaderArea = 0;
    std::string leaderName;
    std::string name;
    int members = 0;
    Amount influence = 0;
    int order = 0;

    static TeamListRow from(const Value& row);
};

/// A row of a ranking: a player, or a squad by its leader.
struct ContestRankRow {
    int areaType = 0;
    std::string name;
    Amount points = 0;
    std::int64_t userID = 0;

    static ContestRankRow from(const Value& row);
};

/// The squad looked up last.
struct FoundTeam {
    std::string name;
    std::vector<eventKit::SquadMemberRow> members;
    std::optional<eventKit::SquadMemberRow> leader;
};

/// The join and leave notice: 1 joined, 2 lost the squad.
enum class Change { none = 0, joined = 1, lost = 2 };

class BattleRankViewModel : public eventKit::SquadModel {
public:
    BattleRankViewModel();

    void reqEnter(Callback<> onEntered) override;
    void mappingEnter(const Value& answer);

    void reqCreate(const std::string& typed, bool isPublic, Callback<> onDone);
    void reqRandomJoin(Callback<> onDone);
    void inquire(Callback<> onDone);
    /// Fetches the squad that a leader of a server heads into `found`.
    void reqSquadOf(int areaType, std::int64_t leaderID, Callback<> onDone);
    /// Calls back with whether the player joined at once.
    void reqTeamApplytwo(int areaType, std::int64_t leaderID, const std::string& name, Callback<bool> onDone);
    void reqRankList(bool isTeamRank, Callback<> onDone);
    void reqAwardList(Callback<> onDone);
    /// Calls back with the place and the awards.
    void reqGetAtListAward(bool isSquad, Callback<int, const Awards&> onDone);

    Phase getStatus() const;
    /// The points' name, the contest's title and the institute's name.
    std::array<std::string, 3> getText() const;
    std::vector<std::string> getTextCond() const;
    std::vector<std::pair<std::string, std::string>> getActiveDetailsText() const;
    /// The band and what it pays, for the squad's place or the player's.
    std::optional<std::pair<int, Awards>> getMyRankTypeAndAward(bool isSquad) const;
    crossServer::RankState rankState(bool isSquad) const;
    bool isRefreshOver(int areaType, std::int64_t leaderID, bool isRecord = false);
    Change getChange();
    bool isLeader() const;
    bool isInSquad() const { return teamLeaderID > 0; }
    Seconds formingEnd() const { return squadContest::formingEnd(timeConfig, config.teamTime); }

    /// Rebuilds the screen from a new entry; the screen sets it.
    Callback<> createScene;

    int activeType = firstType;
    int areaID = 0;
    BattleRankConfigRow config;
    ActiveTimeDetail timeConfig;
    Eligibility isPlayer = Eligibility::player;
    std::int64_t teamLeaderID = 0;
    int teamLeaderArea = 0;
    std::string teamName;
    bool hasApplications = false;
    bool isPersonalClaimed = false, isSquadClaimed = false;
    /// The squads that take applications, the most influential first.
    std::vector<TeamListRow> openSquads;
    FoundTeam found;
    std::vector<ContestRankRow> tPerSonFive, tTeamFive, tPersonData, tTeamData;
    std::optional<int> ownPlace, teamRank;
    Amount ownScore = 0, squadScore = 0;

private:
    CallOptions squadCallOptions() const override;
    Value request(std::string_view cmd) const;
    void send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer);
    void takeMembers(const Value& list);
    void getCountScore();

    std::map<std::string, Seconds> tTeamTimeRecord;
};

} // namespace squadContest
