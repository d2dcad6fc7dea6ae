// The one dialog in which the player types a name: an heir's, the alliance's or the state's.
//
//     gUI::rename({.birth = gUI::Naming::heir, .defaultName = heir.name, .onConfirm = [=, this](auto& name, auto close)
//     {
//         model().reqChangeName(childID, name, close);
//     }});
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "util/russian.hpp"
#include "util/value.hpp"

namespace gUI {

enum class Naming { newborn = 1, heir, alliance, state };

/// What an heir's new name costs in gold. No name is changed with less than this in hand.
constexpr Amount heirRenameCost = 20;

struct NamingOptions {
    /// The popup layer by default.
    Handle<Group> parent;
    Naming birth = Naming::newborn;
    /// In gold; a newborn is named for nothing.
    Amount cost = heirRenameCost;
    /// A random heir's name when empty, of this sex.
    std::string defaultName;
    russian::Sex sex = russian::Sex::man;
    /// Gets the text as typed, once the gold is there, and checks and sends it. The dialog stays open, so that a
    /// refused name can be corrected, until `close` is called, which is safe after it has gone.
    Callback<const std::string& /*name*/, Callback<> /*close*/> onConfirm;
};

/// Named "naming", with "field", "dice", "ok" and "cancel".
Handle<Popup> rename(const NamingOptions& options);

} // namespace gUI
