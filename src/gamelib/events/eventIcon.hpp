// One icon of the mansion's event column: a button in a ring of light, its title, and perhaps a red dot.
#pragma once

#include "engine/display/group.hpp"

namespace events {

struct Icon {
    std::string name;
    /// The stems of its two pictures in the package; `name` by default.
    std::string button, title;
    /// A downloaded pack, whose pictures go before the package's.
    std::string packFolder;
    bool isRed = false;
    /// A sign turns on it, and it takes touches without answering them.
    bool isLoading = false;
    Callback<> onTap;
};

/// Decides afresh at every refresh whether there is an icon, and how it looks.
using EntryBuilder = std::function<std::optional<Icon>()>;

Handle<Group> createIcon(Handle<Group> parent, const Icon& icon, Point at);

} // namespace events
