// The telling of a quick outing: a rising line for each event, and then the weddings and the meetings one by one.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/outings/outing.hpp"

namespace outings {

/// It stands at the stage's origin, and removes itself before `onComplete`.
class QuickOuting : public Group {
public:
    QuickOuting(std::vector<Outing> outings, Callback<> onComplete);

private:
    void floatLine(const Outing& outing);
    void playScenesFrom(std::size_t index);

    std::vector<Outing> outings;
    Callback<> onComplete;
    Handle<Group> lines;
};

} // namespace outings
