// The panel beside a servant's figure: his level, strong side and attributes, and the card's buttons.
#pragma once

#include "engine/display/group.hpp"

struct Servant;

namespace servants {

class DetailFrame;

/// With the controls "details", "ten", and "levelUp" or, at the cap, "promote". Its origin is its middle.
class CardPanel : public Group {
public:
    CardPanel(DetailFrame& frame, Callback<> onLevelUp);

    void show(const Servant& shown);

private:
    void addAttributes(const Servant& shown);
    void addMainButton(const Servant& shown);

    DetailFrame& frame;
    Callback<> onLevelUp;
    Handle<Group> numbers;
};

} // namespace servants
