// A row of the servants who may be dispatched: the picture, the name, the figures and the button or the mark of one
// already sent today.
#pragma once

#include "engine/display/group.hpp"
#include "engine/geometry.hpp"

#include <string>

namespace duelFlow {

struct ServantRowOptions {
    int servantID = 0;
    float height = 180;
    std::string label;
    bool isUsed = false;
    /// What a servant already sent shows in place of the button.
    std::string usedText = "Выезд сегодня\nуже был";
    /// The card picture, without its plates, in place of the head.
    bool isCard = false;
    Color nameColor;
    Callback<> onSend;
};

void fillServantRow(Handle<Group> row, const ServantRowOptions& options);

} // namespace duelFlow
