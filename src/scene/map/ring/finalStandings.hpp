// The final standings: each side's total, its supporters by place with their characters, and the winner marked.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

class FinalStandings : public Popup {
public:
    explicit FinalStandings(RingViewModel& model);

private:
    void addTab(int team);
    void select(int team);
    void fillRow(Handle<Group> row, int team, int index);

    RingViewModel& model;
    Handle<Image> background;
    Handle<Group> page;
    std::array<Handle<Group>, 2> tabs;
};

} // namespace ring
