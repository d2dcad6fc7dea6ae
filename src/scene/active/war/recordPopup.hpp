// One alliance's path through the war: its rank, influence and wins, and a row for every round with its opponent,
// its result and the countdowns to the round and to the end of its counting.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {

struct RecordParams {
    int allianceID = 0;
    std::string allianceName;
    int areaID = 0;
};

class RecordPopup : public WindowPopup {
public:
    /// After `reqBattleInfo` has answered for that alliance.
    RecordPopup(WarViewModel& model, RecordParams params, int warType);

private:
    void drawHead();
    void drawRows();
    /// Once a second: the rows' countdowns, and the record anew when a round's counting ends.
    void tick();

    WarViewModel& model;
    RecordParams params;
    int warType = 1;
    Handle<Group> head, rows;
    int settled = 0;
    bool isFetching = false;
};

} // namespace war
