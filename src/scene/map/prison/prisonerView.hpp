// The prison: the line of captives, the cell in which the current one is re-educated, and the prestige that it costs.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/prison/cell.hpp"

namespace prison {

class PrisonerView : public ViewOf<PrisonerViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/prison/dungeon.jpg";

private:
    void create() override;

    void addPrestigePanel();
    void addFooter();
    void awaitMidnight();
    void refreshPrestige();
    void refreshTimeline();
    void announcePrisoner();

    void hit();
    void showHit(const Awards& awards);

    Handle<Group> content;
    Handle<Group> timeline;
    Handle<Cell> cell;
    Handle<gUI::ValueLine> prestige;
    /// A hit has been shown, or instant mode switched on, during this visit.
    bool isFirstIn = false;
};

} // namespace prison
