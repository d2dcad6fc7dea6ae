// The alliance's record as its screens and its neighbours read it, and `baseCall`, through which its requests pass so
// that the alliance's notices to the player and its base record are taken before the screen's own handling.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/rows.hpp"

namespace alliance {

/// The player's standing: `info` of an alliance answer.
struct SelfInfo {
    bool isRandom = false;
    /// The members' own message, which `aBase` carries too.
    std::string notice;
    int position = 4;
    Amount contribution = 0;
    Amount contributionAll = 0;
    /// Today's construction; 0 before it.
    int buildID = 0;
    /// False while the player has sent nobody to the weekly battle.
    bool isHintAllianceFight = true;
    int isGetFightAward = 1;
    /// The classes of the recharge event whose reward the player may claim.
    std::vector<int> isGetAllianceRecharge;
    bool isAllianceNewActivity = false;
    Seconds joinAllianceTime = 0;

    static SelfInfo from(const Value& list);
};

/// The alliance itself: `aBase`. A missing list reads as the defaults.
struct BaseInfo : AllianceCard {
    /// The members' own message.
    std::string notice;
    /// The head's contact; `qq` is the alliance's group.
    std::string vx;
    bool isOpenBoss = false;
    /// Applications waiting.
    int enterNum = 0;

    static BaseInfo from(const Value& list);
};

/// The alliance as the player sees it, each part as last taken. `base.allianceID` 0: the player has none.
struct AllianceInfo {
    BaseInfo base;
    SelfInfo self;
};

using allianceRules::MemberNotice;

class AllianceModel : public ViewModel {
public:
    /// Sends `call` so that a notice of `myMsg` is shown first (those of types 1 to 4 end the answer there and take the
    /// player back to the hub) and `aBase` is taken before `ackFunc`. A stat of -7 counts as success.
    void baseCall(NetCall call);

    AllianceInfo allianceInfo;
    /// The type of the last notice taken; 0 for none.
    int myMsgType = 0;

    void mappingAllianceInfo(const SelfInfo& info);
    void mappintAllianceBaseInfo(const BaseInfo& base);

private:
    /// True when the answer goes on.
    bool takeMyMsg(const Value& myMsg);
};

} // namespace alliance
