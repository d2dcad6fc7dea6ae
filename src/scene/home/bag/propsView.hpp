// The bag: four tabs, and under the three that are grids the detail of the chosen item.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/bag/detailPanel.hpp"
#include "scene/home/bag/itemGrid.hpp"

namespace bag {

class PropsView : public ViewOf<PropsViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/bag/storeroom.jpg";

private:
    void create() override;

    void refreshContent(int tab);
    void showShelf(Shelf shelf);
    void refreshRedDot();
    void afterUse(int propID, const PropYield& yield);

    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
    // Both are empty on the synthesis tab.
    Handle<ItemGrid> grid;
    Handle<DetailPanel> detail;
    /// Until the items for it have flashed.
    Shortage flicker = Shortage::none;
};

} // namespace bag
