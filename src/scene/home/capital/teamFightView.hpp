// The replay of a dispatch's fight, from the server's seed: the garrison's heads along the top, the team's along the
// bottom, the pair that fights between them, each blow shown before the next is drawn. The verdict is the server's.
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "model/speech.hpp"
#include "scene/home/capital/battlefieldView.hpp"

#include <memory>

namespace capital {

class TeamFightView : public Group {
public:
    TeamFightView(BattlefieldView& view, BuildingRef building, std::string enemyName, int enemyArea);

private:
    struct Side {
        std::vector<Handle<Group>> heads;
        Handle<Group> fighter;
        Handle<Image> barFront, barTrail;
        Handle<Text> health;
    };

    BattlefieldViewModel& model() const { return view.model(); }
    Side& side(TeamSideID id) { return id == TeamSideID::own ? ours : theirs; }
    void addHeads(TeamSideID id);
    void startPair();
    void nextBlow();
    void showBlow(const TeamBlow& blow, const TeamFighter& striker, const TeamFighter& struck);
    void showResult();
    std::string lineOf(int servantID);

    BattlefieldView& view;
    BuildingRef building;
    std::string enemyName;
    int enemyArea = 0;
    TeamDuel duel;
    Side ours, theirs;
    Handle<Group> stageGroup;
    std::map<int, std::unique_ptr<BattleCries>> cries;
    int lastHurt = 0;
    bool isSkipped = false;
};

} // namespace capital
