// The choice of the player's figure: a large preview over two tabs of ten portraits.
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

/// In stage coordinates, from below the title bar down to `bottom`. A figure is always chosen; at first, by chance.
class FigurePicker : public Group {
public:
    static constexpr float bottom = 1090;

    FigurePicker();

    int figureID() const { return chosenID; }

private:
    void showTab(int firstID);
    void choose(int id);

    Handle<Group> preview;
    Handle<Group> shown;
    Handle<Group> grid;
    Handle<DisplayObject> highlight;
    int chosenID = 0;
};

} // namespace gUI
