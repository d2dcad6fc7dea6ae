// A trade post on the route map: its building and its name, marked as the current one, as passed or as ahead.
#pragma once

#include "engine/display/image.hpp"
#include "rules/tables/rows/tradeLevelRow.hpp"

namespace dailyWaves {

Handle<Image> createBuilding(Handle<Group> parent, const TradeLevelRow& post);

class PostMarker : public Group {
public:
    /// It begins as the current post, which alone answers taps.
    PostMarker(const TradeLevelRow& post, Point at, const Callback<>& onTap);

    void markPassed();
    /// Not yet reached: shown in grey, and deaf to taps.
    void markAhead();
    /// Where its name stands, below the post.
    float nameY() const;

private:
    Handle<Image> building;
    Handle<Group> plate;
    Handle<DisplayObject> highlight;
    Handle<Image> arrow;
};

} // namespace dailyWaves
