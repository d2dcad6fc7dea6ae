// The two armies of a soldier battle, face to face: heads, names, forces, and soldier bars that run down.
#pragma once

#include "engine/text/text.hpp"
#include "util/value.hpp"

namespace gUI {
class ProgressBar;
}

namespace battle {

/// Both are round, 140 across, and at the parent's origin.
Handle<Group> createOwnHead(Handle<Group> parent);
Handle<Group> createEnemyHead(Handle<Group> parent, int npcID);

struct Contender {
    std::string name;
    /// The line under the force: an office, a wave.
    std::string rank;
    Amount force = 0;
    Amount soldiers = 0;
};

struct VersusOptions {
    Handle<Group> parent;
    std::string name = "versus";
    Contender player;
    Contender enemy;
    /// Chooses the enemy's head.
    int npcID = 0;
    /// The soldiers that fill a bar.
    Amount fullBar = 1;
    /// Until the battle starts; the player's always are.
    bool shortensEnemySoldiers = false;
    float x = 0, y = 0;
};

/// Its soldier counts are named "mine" and "enemy". The middle, 130 across, is left free for a button or the versus
/// mark.
class VersusPanel : public Group {
public:
    static constexpr Size size{730, 250};

    explicit VersusPanel(const VersusOptions& options);

    /// Stamps the versus mark in, and lets it glow.
    void showVersus();
    /// Shows the armies `share` of the way from their starting soldiers to these.
    void countDown(Amount mineLeft, Amount enemyLeft, double share);

private:
    struct Gauge {
        Handle<gUI::ProgressBar> bar;
        Handle<Text> count;
        Amount start = 0;
    };

    Gauge addSide(const Contender& contender, Handle<DisplayObject> head, float direction, const std::string& soldiers);
    float percentOf(double soldiers) const;

    Amount fullBar;
    Gauge mine;
    Gauge enemy;
};

Handle<VersusPanel> createVersusPanel(const VersusOptions& options);

} // namespace battle
