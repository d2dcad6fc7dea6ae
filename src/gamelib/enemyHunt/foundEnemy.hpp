// What a search met: an enemy to attack or leave, and the shared fight panel on it.
#pragma once

#include "gamelib/enemyHunt/searchHub.hpp"

namespace enemyHunt {

/// The shared fight panel on an enemy of the hunt, once its join has answered. It holds only the model, which outlives
/// the dialog that opened it.
Handle<Popup> openHuntFight(HuntModel& model, Handle<Group> parent, const eventPanels::Encounter& at,
                            Callback<> onComplete);

/// "foundEnemy": the enemy a search met, with "attack" and "retreat".
class FoundEnemy : public Popup {
public:
    FoundEnemy(HuntModel& model, SearchResult found, Callback<> onRefresh);

    void dismiss() override;

private:
    void attack();

    HuntModel& model;
    SearchResult found;
    Callback<> onRefresh;
};

} // namespace enemyHunt
