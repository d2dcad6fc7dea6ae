// The wives' titles as the hall speaks of them: names, pictures, bonuses, and who could rise.
#pragma once

#include "engine/display/image.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"

namespace wives {

WifePositionRow titleRow(int positionID);
/// The title's name.
std::string getConferPosition(int positionID);
/// `isHigh` is the gilt picture; the other is faded.
Handle<Image> createTitlePicture(Handle<Group> parent, int positionID, Point at, bool isHigh = true);
/// "(2/3)"; the lowest title shows no limit.
std::string seatsText(const WifePositionRow& title);
/// A bonus in hundredths of a percent, as "2.5%".
std::string percentText(int addition);
/// The sum over all the wives, in hundredths of a percent.
int totalAddition();

/// Whether she deserves the next title, while any title above hers has a free place.
bool isUpwardAsce(int wifeID);
/// Whether some wife could be given a higher title now.
bool canAnyoneRise();

} // namespace wives
