// The claims of the cross-server rank events, and the requests for their rankings and awards.
#pragma once

#include "gamelib/crossServer/crossRankModel.hpp"
#include "gamelib/navigation/viewModel.hpp"

namespace crossRank {

/// An event as it stood when it was entered.
struct Standings {
    crossServer::ServerScores score;
    crossServer::PlayerRanking ranking;
};

class MultiNewListRankViewModel : public ViewModel, public crossServer::CrossRankModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqEnterRank(int activeType, Callback<const Standings&> onComplete);

    bool getIsCanJoin(int activeType) const { return awardState(activeType).isPassHeld(); }

    int areaType() const override { return crossServer::ownArea(); }
    crossServer::ClaimRecord awardState(int activeType) const override;
    void reqMultiDetailRank(int activeType, int scanAreaType,
                            Callback<const std::vector<crossServer::MemberScore>&> onComplete) override;
    void reqAwardList(int activeType, Callback<int> onComplete) override;
    void reqRankList(int activeType, Callback<const crossServer::PlayerRanking&> onComplete) override;
    void reqGetAtListAward(int activeType, crossServer::AwardType awardType,
                           Callback<const Awards&> onComplete) override;

private:
    crossServer::ClaimRecords claims;
};

} // namespace crossRank
