// Shared requests that use items up. A completion runs only on success, with the player record already changed.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"
#include "util/lifetime.hpp"

struct PropUse {
    int propID = 0;
    Amount num = 1;
    /// What it is used on: a servant's id, a resource, a new name.
    Value attach = "";
};

struct PropYield {
    Awards awards;
    /// For each award, how many of the uses yielded it. Empty unless the server sent the awards paired with these.
    std::vector<Amount> uses;
    /// The ids of the awarded items that the player held none of.
    std::vector<int> newProps;
};

/// The fights from which a spent servant can be restored.
enum class Sortie { campaignBoss = 1, raidArmy, raidBoss, allianceBoss, enemyHunt, landmark, tomb };

/// Takes from the record the items that an answer has used up, and tells the analytics in what `way`.
void spendItem(int propID, Amount count, std::string way);

namespace gReq {

/// Without the item, a toast says so and nothing is sent. A screen that shows what the use changes passes
/// `rereadAfterLoss`, whose `reread` keeps the screen's half alive or runs only while it is shown.
void reqUseProp(const PropUse& use, Callback<const PropYield&> onComplete, CallOptions options = {});
/// The bag's way of using several at once.
void onereqUseProp(const PropUse& use, Callback<const PropYield&> onComplete, CallOptions options = {});

void reqRestoreServant(int servantID, Sortie attackType, Callback<> onComplete = {});

} // namespace gReq
