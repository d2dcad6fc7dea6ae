// The comments on a holder that run across his hall, the box that hides them, and the popup that sends one.
#pragma once

#include "engine/text/text.hpp"
#include "scene/map/palace/palaceViewModel.hpp"
#include "ui/checkBox.hpp"

namespace palace {

class Barrage : public Group {
public:
    /// `holder` tells whom a comment is for; `onSent` runs once one has been sent.
    Barrage(PalaceViewModel& model, std::function<HolderShown()> holder, Callback<> onSent);

    /// Runs the comments that the model holds from the first, unless they are hidden.
    void refreshDanmu();

private:
    void lap(Handle<Text> comment, bool isFirst);
    void openSend();

    PalaceViewModel& model;
    std::function<HolderShown()> holder;
    Callback<> onSent;
    Handle<Group> layer;
    Handle<ui::CheckBox> showBox;
    /// The next comment to hand out, shared by all that run.
    std::size_t next = 0;
};

} // namespace palace
