// The player's own alliance, over the map: its place and members, how the player and the alliance stand against the
// coming elimination or at the end, the visits of those who attacked him, and the strip of the latest notice.
#pragma once

#include "gamelib/duelFlow/duelHost.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

namespace elimination {

/// "ownAlliance", at the stage's origin.
class OwnAllianceView : public Group {
public:
    OwnAllianceView(JueDiYaMenViewModel& model, duelFlow::DuelHost& host, Callback<> onClosed);

    /// The notice strip anew, after a duel begun here or a change of the notices.
    void refreshPersonNotice();

private:
    /// The members and the standing, from the model as it stands.
    void refreshStateActivity();
    void createAllianceMemberPanel();
    void createStandingStrip();
    void createFinalRankStrip();
    void close();

    JueDiYaMenViewModel& model;
    duelFlow::DuelHost& host;
    Callback<> onClosed;
    /// The notice the view was opened under.
    std::optional<int> notice;
    Handle<Group> body, notices;
};

} // namespace elimination
