// The proposals that the player makes, finds and receives, and the requests that turn them into weddings.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/picks/recentPicks.hpp"
#include "scene/home/matchmaker/adults.hpp"

namespace matchmaker {

/// The numbers of the players last proposed to.
constexpr RecentPicks recentTargets{"lianYin"};

/// Another player's proposal: one on the board, or one made to the player.
struct Suitor {
    std::string fatherName;
    /// Only the total of its attributes is told, and stands as the first of them.
    Child heir;
    std::int64_t requestID = 0;

    static Suitor from(const Value& row);
};

struct MarryRecordRow {
    std::string nickName;
    std::int64_t userID = 0;
    int marriages = 0;

    static MarryRecordRow from(const Value& row);
};

struct Consent {
    int childID = 0;
    std::int64_t requestID = 0;
    /// The suitor's place on the board, from 1; 0 for a proposal made to the player.
    int index = 0;
};

/// A request that cannot succeed is not sent: the player is told why, and its completion does not run. The reward of a
/// wedding is in the record as soon as the answer that tells of the wedding is.
class MarriageViewModel : public ViewModel {
public:
    /// For `reqMarry` and `reqTurnDownMarry`.
    static constexpr std::int64_t everybody = 0;

    void reqEnter(Callback<> onEntered) override;
    void reqMarry(int childID, std::int64_t goalUserID, const Dowry& dowry, Callback<> onComplete);
    void reqStopMarry(int childID, Callback<WithdrawalResult, const Awards& /*refund*/> onComplete);
    void reqLookMarryObject(int childID, Callback<> onComplete);
    void reqRefreshMarryObject(int childID, Callback<> onComplete);
    void reqConsentMarry(const Consent& consent, const Dowry& dowry, Callback<ConsentResult> onComplete);
    void reqLookMarry(Callback<> onComplete);
    void reqTurnDownMarry(std::int64_t requestID, Callback<> onComplete);
    void reqMarriageRecord(Callback<const std::vector<MarryRecordRow>&> onComplete);

    Seconds expiryOf(const Heir& heir) const;
    /// Marks the heir's proposal as timed out, if it still waits.
    void expire(int childID);

    /// The heirs whose weddings the entry has announced.
    std::vector<int> announcedWeddings;
    /// The proposals made to the player: the entry tells only how many there are.
    int waitingProposals = 0;
    std::vector<Suitor> receivedProposals;
    int marriagesForInLaws = 0;

    /// The board, and when it may be renewed for nothing.
    std::vector<Suitor> sideInfo;
    Seconds freeRefreshAt = 0;

private:
    void mappingEnter(const Value& answer);
    void takeBoard(const Value& info);
    void dropFromInbox(std::int64_t requestID);

    int proposalDays = 0;
};

} // namespace matchmaker
