// The full-screen celebrations. Each stands in the popup layer until it is tapped away.
//
//     userModel().award(reward);
//     gUI::showUnLockServant({.onDone = whileShown([this] { list->reload(); })});
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace gUI {

struct RecruitingOptions {
    /// Shown as the player has him, or else as he would join.
    int servantID = 0;
    bool showTitle = false;
    Callback<> onComplete;
};
/// A servant joins, with his books. Named "recruiting".
Handle<Popup> showRecruitingEffect(const RecruitingOptions& options);

struct UnlockStoryOptions {
    bool showTitle = true;
    /// After the last servant's celebration; at once when there is nobody to celebrate.
    Callback<> onDone;
};
/// For the servants of `unLockServantList`: each one's offer and the player's thanks, then each one's celebration and
/// that of his set. It gives the story, which is named "story"; nothing when the list is empty.
Handle<Popup> showUnLockServant(const UnlockStoryOptions& options = {});

/// The bonus of a servant set has risen to `level`; `tag` is its halo's id. A set whose bonus goes by its owned members
/// counts them instead, but for those `comingAfter`, who joined with this one and are celebrated later. Named "halo";
/// a tag that belongs to no set shows nothing.
Handle<Popup> upgradeHalo(int tag, int level, int servantID, std::span<const int> comingAfter = {});

/// A wife joins the household. Named "wedding".
Handle<Popup> marryAnimations(int wifeID, Callback<> onDone = {});

/// The privileges of a new VIP level. Named "vipUp"; it outlives the screen on which the purchase was made.
Handle<Popup> VIPUp(int preVipLV, int curVipLV);

/// For awards that are in the player record: the story of the servants among them, then each wife's wedding.
void celebrateNewcomers(const Awards& awards, Callback<> onDone = {});

} // namespace gUI
