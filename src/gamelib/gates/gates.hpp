// The one table of the features that open with progress. Hubs, missions and prompts ask here instead of the feature.
// Every answer follows from the player record and the tables alone.
#pragma once

#include "rules/tables/rows/unlockCondition.hpp"

/// Numbered as the server and `sceneUnlockConfig` know them.
enum class Gate {
    wives = 1,
    heirs,
    matchmaker,
    prison,
    outings,
    tribunal,
    banquets,
    alliance,
    expedition,
    trade,
    academy,
    inLaws,
    laundry,
    exile,
    cabinet,
    capital,
};

namespace gates {

struct Facts {
    /// The name of the feature's hotspot on its hub: that of the enumerator.
    std::string_view hotspot;
    std::string_view scene;
    /// As the notice of its opening calls it.
    std::string_view title;
    /// Otherwise it is on the city map.
    bool isInMansion = false;
    /// Its row of the unlock panel.
    int panelNumber = 0;
};
const Facts& factsOf(Gate gate);

/// False when the server has taken the feature out of the game.
bool isSwitchedOn(Gate gate);
UnlockCondition conditionOf(Gate gate);
/// Whether the player has come far enough, whatever the switch says.
bool getIsOpen(Gate gate);
inline bool isAvailable(Gate gate)
{
    return isSwitchedOn(gate) && getIsOpen(gate);
}

/// For a tap on the closed building: what must be reached. Empty for those that are hidden until they open.
std::string lockText(Gate gate);
/// For a mission that leads to the closed feature. Empty for those to which none leads.
std::string_view notOpenText(Gate gate);

/// How far the player has come in that respect; nothing for an unknown kind.
std::optional<int> standing(UnlockKind kind);
/// False for an unknown kind.
bool isMet(UnlockCondition condition);

/// Whether the mansion offers the unlock panel: until it has been seen on this device with everything open.
bool isUnlockPanelOffered();
void retireUnlockPanel();

} // namespace gates
