// The screens of an alliance battle that both contests show: the participants by position, the replay with its
// fighters, panels and commentary, the result plate and its damage ranking, and the dispatch panel with its servant
// picker and bag panel. Each reads the contest's `BattleModel` and speaks the contest's wording.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/allianceBattle/battleModel.hpp"
#include "gamelib/allianceBattle/battleWording.hpp"

namespace allianceBattle {

/// "[12район]", or "[2сервер12район]" inside a group of servers.
std::string serverLabel(int areaType);

/// Both alliances of `fightList` side by side, with the members each has sent in a list that ends at `listBottom`.
Handle<Group> createParticipantsView(Handle<Group> parent, const BattleModel& model, const ParticipantTexts& texts,
                                     float listBottom = 1250);

struct ReplayOptions {
    BattleModel* model = nullptr;
    const BattleWording* wording = &battleWording;
    /// Opens on the result plate, with nothing played.
    bool isSkip = false;
    /// The close button, after the replay has gone.
    Callback<> onClose;
};

class BattleReplay;

/// Builds the replay over `parent`; `doPlay` starts it.
Handle<BattleReplay> createBattleReplay(Handle<Group> parent, ReplayOptions options);
/// The play type is only handed back when the player restarts the replay from the plate.
void doPlay(Handle<BattleReplay> replay, int playType);

/// The dispatch panel of the player's alliance, over `parent`.
void openDispatchPanel(Handle<Group> parent, BattleModel& model, DispatchOptions options);

} // namespace allianceBattle
