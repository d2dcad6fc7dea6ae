// What the Back key does. Screens and popups register a level and a closing action, which last as long as they do;
// the one that stands topmost on the stage is current, so closing anything brings back the level beneath it.
#pragma once

#include "engine/display/group.hpp"
#include "util/guard.hpp"
#include "util/service.hpp"

namespace backLevel {
constexpr int none = 0;
constexpr int login = 1;
constexpr int mansion = 2;
constexpr int cityMap = 3;
constexpr int screen = 4;
/// Popups stacked on a screen count on from here; shared popups from 1000, transient dialogs from 2001.
constexpr int popup = 5;
} // namespace backLevel

class BackLevels : public Service<BackLevels> {
public:
    struct Entry {
        Handle<DisplayObject> owner;
        int level = backLevel::none;
        /// Empty for a hold: Back then does nothing.
        Callback<> action;
    };

    void add(Entry entry);
    /// The topmost shown entry; with `hasAction`, holds are passed over.
    const Entry* top(bool hasAction = false) const;

private:
    std::vector<Entry> entries;
};

namespace gUI {

/// While `owner` is the topmost to have registered, Back runs `onBack`. It replaces the owner's earlier registration.
void sceneJump(Handle<DisplayObject> owner, int level, Callback<> onBack);
int curSceneIndex();

/// Back does nothing while `owner` is shown, unless something above it has registered.
void holdBack(Handle<DisplayObject> owner);
/// Back does nothing while the guard is held. A `ui::touchShield` has that effect too.
Guard holdBack(std::string reason);

/// Runs the action of the current level, unless Back is held.
void returnGuge();

} // namespace gUI
