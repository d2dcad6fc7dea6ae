// Another alliance seen from the map: its members with their places and marks, and from there a challenge or a chase
// of one who is still in the contest.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/duelFlow/duelHost.hpp"
#include "scene/active/eliminationTribunal/rankPopups.hpp"

namespace elimination {

/// What the map knew of the alliance when it was last built.
struct AllianceSeat {
    int allianceID = 0;
    AllianceMembers members;
    std::string server;
};

/// "allianceInfo"; its button "challenge" opens the members who may be fought.
class AllianceInfoPopup : public WindowPopup {
public:
    AllianceInfoPopup(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, const AllianceSeat& seat);

private:
    JueDiYaMenViewModel& model;
    duelFlow::DuelHost& host;
};

/// "memberChallenge", inside the alliance's popup: each surviving member with "challenge" and "chase".
class MemberChallengePopup : public WindowPopup {
public:
    MemberChallengePopup(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, int allianceID);

private:
    void pick(const PersonRow& member, duelFlow::FightType fightType);

    JueDiYaMenViewModel& model;
    duelFlow::DuelHost& host;
};

/// Whether the player may challenge a member of an alliance with so many left.
bool mayChallenge(const JueDiYaMenViewModel& model, int surviving);

} // namespace elimination
