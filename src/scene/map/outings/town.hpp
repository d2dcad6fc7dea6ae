// The town as a wide panorama of twelve buildings under drifting clouds.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "scene/map/outings/places.hpp"

#include <map>

namespace outings {

class Town : public Group {
public:
    /// On the stage.
    static constexpr Rect area{0, 270, 750, 1100};

    explicit Town(const Callback<const PlaceRow&>& onTap);

    void scrollToBuild(int place, Callback<> onComplete);
    /// The building swells for a moment.
    void showTouchEffect(int place, Callback<> onComplete);
    /// Fades the buildings' names out, or back in, over `time`.
    void fadeLabels(bool isShown, Millis time);

private:
    void addBuilding(const PlaceRow& place, Handle<Group> plates, Callback<> onTap);
    void addCloud(Handle<Group> band);

    Handle<ScrollView> view;
    Handle<Group> plates;
    std::map<int, Handle<DisplayObject>> buildings;
};

} // namespace outings
