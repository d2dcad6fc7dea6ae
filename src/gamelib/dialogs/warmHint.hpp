// The panel at the foot of a screen for a player who is stuck: tips, and buttons to where the shortage is made good.
#pragma once

#include "gamelib/navigation/popup.hpp"

#include <any>

namespace gUI {

struct WarmHintOptions {
    /// Tips, one under the other; a single one is centred.
    std::vector<std::string> tText;
    std::string txtBtn1 = "В хозяйство";
    std::string txtBtn1Url = "home.producingView";
    /// Without a text there is no second button; without a screen it only closes the panel.
    std::string txtBtn2;
    std::string txtBtn2Url;
    std::any btn2Params;
    float dim = 0.5f;
    /// Whichever way it closes.
    Callback<> onClose;
};

/// Named "warmHint", with the buttons "first" and "second". It brings its own mask, a tap on which closes it.
Handle<Popup> createWarmHint(const WarmHintOptions& options);

} // namespace gUI
