// Where the player backs a side: the one character of the side's name that he owns, its value, the condition of rank,
// and the choice to send it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/map/ring/ringViewModel.hpp"

namespace ring {

struct DispatchOptions {
    RingViewModel& model;
    int teamID = 1;
    /// The side's character, which is also the player's character that is sent.
    int dispatchID = 0;
    Handle<Group> parent;
    /// After a successful dispatch, once the popup has gone.
    Callback<> onComplete;
};

class DispatchPopup : public Popup {
public:
    explicit DispatchPopup(DispatchOptions options);

private:
    void send();

    DispatchOptions options;
};

Handle<DispatchPopup> createDispatchView(DispatchOptions options);

} // namespace ring
