// Claiming a reward: the player is held, the request goes, a stamp lands on the button and the awards fly up.
//
//     gUI::createClaimButton({.parent = row, .state = mission.state, .x = 250,
//                             .request = [=, this](gUI::Granted granted) { model().reqClaim(id, granted); },
//                             .onDone = [this](const Awards&) { list->reload(); }});
#pragma once

#include "engine/display/group.hpp"
#include "rules/award.hpp"
#include "rules/claimState.hpp"

namespace gUI {

/// To be called with the awards once they are in the player record. Dropping it, as a refusal does, ends the claim.
using Granted = Callback<const Awards&>;

constexpr float usualStampScale = 0.7f;

struct Claim {
    /// It is hidden, and the stamp lands in its place. When it is removed the claim ends without `onDone`.
    Handle<DisplayObject> button;
    float stampScale = usualStampScale;
    /// False leaves the showing of the awards to `onDone`.
    bool fliesUp = true;
    Callback<Granted> request;
    /// Once the stamp has landed and the awards have begun to fly; the player is free again, and the list may be
    /// redrawn.
    Callback<const Awards&> onDone;
};
/// For a button of the screen's own.
void claim(Claim flow);

using ClaimState = claims::State;

struct ClaimButtonOptions {
    Handle<Group> parent;
    std::string name = "claim";
    std::string text = "Получить";
    /// The caption of the grey button while the goal is unmet; `text` by default.
    std::string unmetText;
    ClaimState state = ClaimState::ready;
    bool fliesUp = true;
    float width = 170, height = 56;
    float x = 0, y = 0;
    Callback<Granted> request;
    Callback<const Awards&> onDone;
};
/// By its state: a grey button, a golden one that runs the claim, or the stamp, which is named "claimed".
Handle<Group> createClaimButton(const ClaimButtonOptions& options);

} // namespace gUI
