// The rank events of the own server, of players or of alliances: the open events, the own standing in each, the
// rankings and the claim.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/rankEvents.hpp"

namespace rankEvents {

/// [event type, own rank, claim state]; a rank that does not read as a number is 0.
struct RankEventStatus {
    int type = 0;
    int rank = 0;
    int state = 0;
};

/// A player, or an alliance with its id.
struct RankedRow {
    std::string name;
    std::string score;
    int id = 0;
};

struct MemberRow {
    int userID = 0;
    std::string nickName;
    Amount contribution = 0;
};

/// The last ranking asked for. The own name is the alliance's, empty without one.
struct Ranking {
    std::vector<RankedRow> rows;
    int ownRank = 0;
    std::string ownScore;
    std::string ownName;
    /// Of the own alliance, the greatest contribution first.
    std::vector<MemberRow> members;
};

struct Claimed {
    Awards reward;
    int ownPlace = 0;
};

class RankEventsViewModel : public ViewModel {
public:
    explicit RankEventsViewModel(Family family) : family(family) {}

    void reqEnter(Callback<> onEntered) override;
    void reqPlayerData(int type, Callback<const Ranking&> onComplete);
    /// The alliance's members, the greatest contribution first.
    void reqGetAllianceInfo(int type, int allianceID, Callback<const std::vector<MemberRow>&> onComplete);
    void reqClaim(int type, Callback<const Claimed&> onComplete);

    /// The events of the family shown from their start to the end of their claim window, in table order.
    std::vector<ActiveTimeDetail> getOpenAcctive() const;
    RankEventStatus statusOf(int type) const;
    int lastMax(int type) const;
    bool checkInRankByRankType(int type) const;
    bool rankState(int type) const;
    /// Before a re-entry the alliance's state turns at the end of the event.
    void markEnded(int type);
    /// When the latest entry answered: a page whose event has ended or settled since enters again.
    Seconds enteredAt() const { return entered; }

    const Family family;

private:
    void mappingEnter(const Value& answer);

    std::map<int, RankEventStatus> atListinfo;
    Seconds entered = 0;
};

bool getIsOpen(Family family);

template <Family F>
class RankModelOf : public RankEventsViewModel {
public:
    RankModelOf() : RankEventsViewModel(F) {}
};

} // namespace rankEvents
