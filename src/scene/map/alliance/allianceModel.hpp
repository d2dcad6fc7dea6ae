// The alliance's record as its screens and its neighbours read it, and `baseCall`, through which its requests pass so
// that the alliance's notices to the player and its base record are taken before the screen's own handling.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/rows.hpp"

namespace alliance {

/// The alliance as the player sees it. `allianceID` 0: the player has none.
struct AllianceInfo {
    bool isRandom = false;
    /// The members' own message.
    std::string notice;
    int position = 4;
    /// Today's construction; 0 before it.
    int buildID = 0;
    bool isOpenBoss = false;
    int allianceID = 0;
    std::string name;
    int lv = 1;
    std::string ownerNickName;
    int curMemberNum = 1;
    Amount totalInfluence = 0;
    /// What outsiders read.
    std::string declaration;
    /// The head's contact and the alliance's group.
    std::string vx;
    std::string qq;
    /// Applications waiting.
    int enterNum = 0;
    /// False while the player has sent nobody to the weekly battle.
    bool isHintAllianceFight = true;
    int isGetFightAward = 0;
    /// The classes of the recharge event whose reward the player may claim.
    std::vector<int> isGetAllianceRecharge;
    bool isAllianceNewActivity = false;
};

/// The player's standing: `info` of an alliance answer.
struct SelfInfo {
    bool isRandom = false;
    std::string notice;
    int position = 4;
    Amount contribution = 0;
    Amount contributionAll = 0;
    int buildID = 0;
    bool isHintAllianceFight = true;
    int isGetFightAward = 1;
    std::vector<int> isGetAllianceRecharge;
    bool isAllianceNewActivity = false;
    Seconds joinAllianceTime = 0;

    static SelfInfo from(const Value& list);
};

/// The alliance itself: `aBase`. A missing list reads as the defaults.
struct BaseInfo : AllianceCard {
    std::string notice;
    std::string vx;
    bool isOpenBoss = false;
    int enterNum = 0;

    static BaseInfo from(const Value& list);
};

using allianceRules::MemberNotice;

class AllianceModel : public ViewModel {
public:
    /// Sends `call` so that a notice of `myMsg` is shown first (those of types 1 to 4 end the answer there and take the
    /// player back to the hub) and `aBase` is taken before `ackFunc`. A stat of -7 counts as success.
    void baseCall(NetCall call);

    AllianceInfo allianceInfo;
    Seconds joinAllianceTime = 0;
    /// The type of the last notice taken; 0 for none.
    int myMsgType = 0;

    void mappingAllianceInfo(const SelfInfo& info);
    void mappintAllianceBaseInfo(const BaseInfo& base);

private:
    /// True when the answer goes on.
    bool takeMyMsg(const Value& myMsg);
};

} // namespace alliance
