// Several awards as cells in rows: a mission's reward, a mail's attachments, a chest's contents.
//
//     gUI::createAwardGrid({.parent = row, .awards = mission.reward, .size = 84, .x = -330, .anchor = anchor::left});
#pragma once

#include "gamelib/awards/awardIcons.hpp"

namespace gUI {

struct AwardGridOptions {
    Handle<Group> parent;
    std::string name = "awards";
    Awards awards;
    int columns = 5;
    /// At least this many rows of frames. It implies `fillsRows`.
    int rows = 0;
    /// Fills the last row up with empty frames.
    bool fillsRows = false;
    /// With more rows than this the grid scrolls; 0 is no limit.
    int maxRows = 0;
    bool hasGlow = true;
    bool showsAmount = true;
    bool opensDetail = true;
    /// Of a cell, and between two.
    float size = 100, gap = 16;
    float x = 0, y = 0;
    /// A short last row is centred when the grid is.
    Point anchor = anchor::center;
};

/// Its cells are named "award1", "award2" and so on.
class AwardGrid : public Group {
public:
    explicit AwardGrid(const AwardGridOptions& options);

    /// Puts every glow out.
    void closeLight();
    void setClaimed(bool isClaimed);

    /// The empty frames come last.
    std::vector<Handle<AwardCell>> cells;
};
Handle<AwardGrid> createAwardGrid(const AwardGridOptions& options);

/// The wide form: five columns of frames, filled or not.
Handle<AwardGrid> createAwardIconTable(Handle<Group> parent, const Awards& awards, int rows, float spacing = 125);

} // namespace gUI
