// The grid of the items, the titles or the outfit items. Only the rows in view exist, however long the list.
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "scene/home/bag/items.hpp"

namespace bag {

/// A filled slot is named by its id: "item72".
class ItemGrid : public Group {
public:
    struct Options {
        Shelf shelf = Shelf::items;
        Awards entries;
        /// Five rows fill it.
        Rect area;
        Shortage shortage = Shortage::none;
        /// With the first entry at once, and then at every tap.
        Callback<const AwardEntry&> onChoose;
        Callback<> onFlashed;
    };

    explicit ItemGrid(Options options);

    /// Redraws the counts. What is used up keeps its slot, and new items go to the end.
    void refreshAndAddProps(const std::vector<int>& newProps);

private:
    void addSlot(Handle<Group> row, int index, float x);
    std::vector<std::string> rowPictures(int rowIndex) const;
    void choose(int index);
    void highlight(Handle<Group> slot);
    void flash(Handle<Group> slot);

    Options options;
    Handle<gUI::RowView> list;
    Handle<DisplayObject> chosenFrame;
    int chosenIndex = 0;
};

} // namespace bag
