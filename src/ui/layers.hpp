// The fixed layers of the stage, and the shield that keeps touches from all of them but the error dialog.
#pragma once

#include "engine/display/group.hpp"
#include "util/guard.hpp"
#include "util/service.hpp"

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
};

inline Layers& layers()
{
    return Layers::instance();
}

/// Swallows every touch while the guard is held. `reason` names it in a test that finds it left behind.
Guard touchShield(std::string reason);

} // namespace ui
