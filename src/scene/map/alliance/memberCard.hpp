// A member of the alliance as the member list and the transfer of the leader's place draw him: his head, which opens
// his card, his name and position, and his influence, rank, contribution and last entry, in a column beside it.
#pragma once

#include "gamelib/widgets/plates.hpp"
#include "scene/map/alliance/rows.hpp"
#include "ui/gColor.hpp"

namespace alliance {

struct MemberCardLook {
    gUI::PlateKind plate = gUI::PlateKind::card;
    float height = 0;
    /// His name and position.
    std::string title;
    /// Names the title's text; unnamed when empty.
    std::string titleName;
    Color titleColor = gColor::deepYellow;
    /// At 0, the width that the title needs.
    float titleFit = 0;
    /// A line under the title; none when empty.
    std::string note;
    float factSize = 20;
    /// The caption of how long ago the member last came in.
    std::string entryCaption;
    /// What a button takes at the card's right edge, which the facts keep clear of.
    float buttonRoom = 0;
};

/// Draws the card on `row`, `width` wide, centred on the row's origin.
void addMemberCard(Handle<Group> row, const MemberRow& member, float width, const MemberCardLook& look);

} // namespace alliance
