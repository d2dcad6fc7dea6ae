// The fixed layers of the stage, and the shield that keeps touches from all of them but the error dialog.
#pragma once

#include "engine/display/group.hpp"
#include "util/guard.hpp"
#include "util/service.hpp"

#include <functional>
#include <vector>

namespace ui {

/// From the bottom to the top.
class Layers : public Service<Layers> {
public:
    Layers();
    ~Layers();

    Handle<Group> scenes;
    Handle<Group> guide;
    Handle<Group> hint;
    /// What is built "on top of the stage": shared popups, flying awards.
    Handle<Group> popups;
    Handle<Group> shields;
    /// The error dialog of the request layer, and its spinner.
    Handle<Group> alertGroup;
    Handle<Group> loadingGroup;
    /// What takes no touches and nothing may hide.
    Handle<Group> toasts;
    /// Where the people on the screens show their faces and speak, which what rises over the stage leaves in view;
    /// nobody until the game says how to find them.
    std::function<std::vector<Rect>()> peopleShown;
};

inline Layers& layers()
{
    return Layers::instance();
}

/// How far up or down `area` of the stage must go to lie over none of the people shown, and still on the stage: the
/// least way, up before down; nothing where it lies clear already, or can nowhere.
float clearOfPeople(Rect area);

/// Swallows every touch while the guard is held. `reason` names it in a test that finds it left behind.
Guard touchShield(std::string reason);

} // namespace ui
