// The pictures of an award: its framed tile, the tile with its amount, and the small icon for a line of text.
//
//     gUI::createIconWithNum({.parent = row, .award = mail.gift, .size = 96, .x = -280});
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "rules/award.hpp"

namespace gUI {

/// The side of every tile before scaling.
constexpr float iconSize = 115;

/// The small picture of a resource, without a frame: for `createAmountPlate` or beside a number.
std::string resIconPath(Resource resource);

/// The framed tile alone. An award that has no picture, `{}` among them, is an empty frame.
Handle<Group> createIcon(Handle<Group> parent, const AwardEntry& award, float x = 0, float y = 0);
/// The files that its tile may show, and its `AwardCell` or `createAwardIcon`: for a table to ready them before it
/// builds the row.
std::vector<std::string> iconPictures(const AwardEntry& award);
/// Those of the tiles of all of them.
std::vector<std::string> iconPictures(const Awards& awards);

struct AwardCellOptions {
    Handle<Group> parent;
    std::string name = "award";
    AwardEntry award;
    /// Off for a preview of what may drop.
    bool showsAmount = true;
    bool hasGlow = false;
    /// The cell is scaled to this side.
    float size = iconSize;
    float x = 0, y = 0;
    /// In place of the detail popup.
    Callback<> onTap;
};

/// A tile with its amount. While `isEnabled` is false, a tap only sounds and passes on.
class AwardCell : public Group {
public:
    explicit AwardCell(const AwardCellOptions& options);

    const AwardEntry& award() const { return entry; }
    void setAmount(Amount amount);
    /// Shows how many of it the player holds now.
    void refresh();
    void setGlow(bool isOn);
    /// Darkens and ticks the tile, and puts its glow out.
    void setClaimed(bool isClaimed);

    Handle<Group> icon;
    /// Empty when no amount is shown.
    Handle<Text> txtNum;

private:
    AwardEntry entry;
    Handle<DisplayObject> glow;
    Handle<DisplayObject> tick;
};

/// The usual choice: a tap opens the award's detail.
Handle<AwardCell> createIconWithNum(const AwardCellOptions& options);
Handle<AwardCell> createIconWithNumNotTap(const AwardCellOptions& options);

/// For a line of text: `size` across, or a name in letters where there is no picture.
Handle<DisplayObject> createAwardIcon(Handle<Group> parent, const AwardEntry& award, float size = 70);

/// How many the player holds of a resource, an item or an outfit item.
Amount heldNumber(const AwardEntry& award);
/// The award with that number as its amount: for the cell of something to be spent.
AwardEntry asHeld(AwardEntry award);
/// The name of a resource or an item; empty for the other kinds.
std::string getFormatProRessName(const AwardEntry& award);

} // namespace gUI
