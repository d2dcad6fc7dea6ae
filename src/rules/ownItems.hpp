// The items that change the player himself: his name, his figure and what he wears.
#pragma once

#include "rules/holdings.hpp"

namespace ownItem {
constexpr int rename = 25;
constexpr int changeFigure = 86;
/// Worn by Hua An at the mansion's gate, beside whatever the player wears.
constexpr int gatekeeperOutfit = 99;
/// Stands behind the player's portrait.
constexpr int vipBackground = 637;
} // namespace ownItem

/// The "resource" whose amount is the id of the profile's background, or 0 for none.
constexpr auto backgroundResource = static_cast<Resource>(32);

/// In characters.
constexpr int longestDeclaration = 40;

/// The ten men and ten women of the figure picker.
constexpr bool isChoosableFigure(int figureID)
{
    return (figureID >= 1 && figureID <= 10) || (figureID >= 1001 && figureID <= 1010);
}

constexpr int avatarFigureID(int propID)
{
    return propID + 10000;
}

/// The sovereigns' robes have a face of their own, which would hide the new one, so they come off.
inline void takeFigure(Holdings& holdings, int figureID)
{
    constexpr int firstSovereign = 633, lastSovereign = 635;
    holdings.figureID = figureID;
    if (holdings.honorID >= firstSovereign && holdings.honorID <= lastSovereign)
        holdings.honorID = 0;
}
