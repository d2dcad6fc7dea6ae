// The tribunal contest between servers: the duel flow over the cross-server's commands, with the servers'
// scoreboard that every answer refreshes, the rival server and the contest's schedule.
#pragma once

#include "gamelib/crossServer/scores.hpp"
#include "gamelib/duelFlow/yamenDuelFlow.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

namespace tribunalContest {

class AreaYamenViewModel : public duelFlow::YamenDuelFlow {
public:
    AreaYamenViewModel() : YamenDuelFlow(duelFlow::tribunalTournament) {}

    void reqEnter(Callback<> onEntered) override;

    /// The leading server; 0 with an empty scoreboard.
    int getWinAreaType() const;
    /// The own server's place, from 1; 0 when it is not on the scoreboard.
    int getAreaRank() const;
    /// The two lines of the hall's hint: 1 once fighting is over, 2 while it runs.
    std::pair<std::string, std::string> getNoEntryHint(int k) const;
    std::optional<ActiveTimeDetail> getRankActiveConfig() const;

    int activeType() const { return variant().activeType; }
    /// The player's server, as the cross-server knows it.
    int areaType = 0;
    bool isPlayer = false;

    crossServer::ServerScores aeraTotalInfo;
    /// The rival server fixed at entry, where a chase looks for players.
    int constEnemyAreaType = 0;
    bool isShowDetails = true;
    bool isFirstEnterYaMen = true;
    bool isActiveOver = false;

private:
    void afterAnswer(duelFlow::Op op, const Value& answer) override;
    void addFields(duelFlow::Op op, Value& fields) const override;
    void mappingEnter(const Value& answer) override;
    void refreshData(const Value& answer);
    /// Empties the chase memo once the contest for which it was kept is over.
    void getIsActivity() const;
};

} // namespace tribunalContest
