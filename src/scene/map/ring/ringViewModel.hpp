// The arena's data and its requests: the entry on the game server, then the contest, the standings and the claims
// on the arena's own cross-server address.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/ringRules.hpp"
#include "util/numlib.hpp"

struct Servant;
struct Wife;

namespace ring {

/// A supporter of a side, in place order.
struct SupporterRow {
    int areaType = 0;
    std::string nickName;
    /// Of the supporter's adviser; read in the advisers' arena only.
    int honorID = 1;
    Amount value = 0;
    int userID = 0;
    int skinID = 0;
    /// 0 for never.
    Seconds expiry = 0;

    /// The outfit, unless it has run out.
    int skinAt(Seconds now) const { return expiry != 0 && expiry < now ? 0 : skinID; }

    static SupporterRow from(const Value& row);
};
std::vector<SupporterRow> supportersFrom(const Value& list);

struct SideResult {
    Amount total = 0;
    int count = 0;
    std::vector<SupporterRow> supporters;

    static SideResult from(const Value& row);
};

/// A place as the server sends it: a number, or anything else for none.
struct Place {
    std::optional<int> number;

    static Place from(const Value& value);
    std::string text() const { return number ? numlib::grouped(*number) : std::string(); }
};

/// 0 when no claim flag came, 1 unavailable, 2 claimable, 3 claimed.
enum class ClaimState { none, unavailable, claimable, claimed };

class RingViewModel : public ViewModel {
public:
    /// The icon column asks this of each arena.
    static bool isOpen(int openType);

    /// "200300", with the arena's type from the scene's parameters.
    void reqEnter(Callback<> onEntered) override;
    void reqMain(Callback<> onComplete);
    void reqRing(Callback<> onComplete);
    void reqFinalRank(Callback<> onComplete);
    void reqDispatch(int teamID, Callback<> onComplete);
    /// The claims call back once the rewards are in the player record.
    void reqOnceAward(Callback<> onComplete);
    void reqAllianceAward(Callback<> onComplete);

    Status getTimeStatus() const;
    /// The player's adviser or wife of that id; null while it is locked.
    const Servant* getServant(int id) const;
    const Wife* getWife(int id) const;
    /// Empty when the player's character of that id may back a side; else why not.
    std::string getRoleState(int id) const;
    /// The outfit items that the first personal band can give, each once.
    std::vector<int> getSkinReview() const;
    std::string getServantText() const;

    /// 1 advisers, 2 wives.
    int kind() const { return activeType == wives ? 2 : 1; }
    bool isAdvisers() const { return activeType == advisers; }
    const std::string& nameOf(int team) const { return team == 1 ? name1 : name2; }
    int characterOf(int team) const { return team == 1 ? ringConfig.id1 : ringConfig.id2; }

    ClaimState personalClaimState() const;
    ClaimState sideClaimState() const;

    int activeType = 0;
    int areaID = 0;
    InitRingRow ringConfig;
    std::vector<RingBand> perAward;
    std::vector<RingSideAward> aliAward;
    std::vector<ShowDigitDetail> showDigit;
    ActiveTimeDetail activeTimeConfig;
    std::string name1, name2;
    int ownTeam = 0;
    int winTeam = 0;
    struct MyRankInfo {
        /// Among the supporters of the backed side.
        Place place;
        /// The final value.
        Amount value = 0;
        /// Of the personal reward; nothing when the entry brought no flag.
        std::optional<bool> isClaimed;
    } ownRank;
    struct MyAllianceInfo {
        /// Of the side reward.
        std::optional<bool> isClaimed;
    } ownAlliance;
    std::vector<SupporterRow> team1, team2;
    Amount ownValue = 0;
    std::optional<std::pair<SideResult, SideResult>> rank;
    Awards lastClaimed, lastClaimedSkins;

private:
    void mappingEnter(const Value& answer);
    Value request(std::string_view cmd) const;
    void reqAward(int rewardType, std::optional<bool>& flag, Callback<> onComplete);
};

} // namespace ring
