// The river with the posts of the current page, and the boat that sails from one to the next. The player cannot drag
// it.
#pragma once

#include "engine/display/image.hpp"
#include "scene/map/dailyWaves/postMarker.hpp"
#include "scene/map/dailyWaves/route.hpp"
#include "util/guard.hpp"

#include <array>
#include <vector>

namespace dailyWaves {

class RouteMap : public Container {
public:
    explicit RouteMap(Callback<const TradeLevelRow&> onPostTapped);

    /// Makes a post the current one without sailing there; only to the day's first does the boat sail in.
    void jumpTo(int post);
    /// Sails to a post: from the one before it, or not at all.
    void sailAfterWin(int post);

private:
    void setWindow(float offset);
    void scrollRouteMap();
    void refreshHouse();
    /// Shows the posts that stand in the window, and the names of those ahead that stand clear of the bars.
    void showWhatTheWindowHolds();
    void setHeading(Heading heading);
    void sail(int fromPost);
    void moveBoat(Course course, std::size_t index, Guard shield);

    Callback<const TradeLevelRow&> onPostTapped;
    int curMap = 1;
    Handle<Group> strip;
    /// Two are enough for any position of the window.
    std::array<Handle<Image>, 2> tiles;
    Handle<Image> boat;
    Handle<Group> posts;
    Handle<PostMarker> current;
    std::vector<Handle<PostMarker>> ahead;
};

} // namespace dailyWaves
