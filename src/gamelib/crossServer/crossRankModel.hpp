// What the widgets of `multiUI` ask of the screen that shows them. A widget keeps a plain reference to its model, so
// it is built inside the View that holds that model. A completion runs only on success.
#pragma once

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/crossServer/scores.hpp"

namespace crossServer {

class CrossRankModel {
public:
    virtual ~CrossRankModel() = default;

    /// The own server.
    virtual int areaType() const = 0;
    /// An event without a record counts as claimed, and has no pass.
    virtual ClaimRecord awardState(int activeType) const = 0;

    virtual void reqMultiDetailRank(int activeType, int scanAreaType,
                                    Callback<const std::vector<MemberScore>&> onComplete) = 0;
    /// Gives the own place in the personal ranking; 0 without one.
    virtual void reqAwardList(int activeType, Callback<int> onComplete) = 0;
    virtual void reqRankList(int activeType, Callback<const PlayerRanking&> onComplete) = 0;
    /// The claim has been marked and the reward applied when it calls back.
    virtual void reqGetAtListAward(int activeType, AwardType awardType, Callback<const Awards&> onComplete) = 0;
};

enum class RankState { claimed, claimable, unavailable };

/// A server's award needs only a band; the personal one also the pass.
inline RankState rankState(const ClaimRecord& record, AwardType awardType, bool hasBand)
{
    if (record.isClaimed(awardType))
        return RankState::claimed;
    return hasBand && (awardType == AwardType::server || record.isPassHeld()) ? RankState::claimable
                                                                              : RankState::unavailable;
}

} // namespace crossServer
