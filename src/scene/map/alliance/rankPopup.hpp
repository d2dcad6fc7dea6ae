// The rankings: the alliances of this server, from which a player without one can apply, and the weekly battle's
// ranking across servers.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/map/alliance/api.hpp"
#include "scene/map/alliance/rows.hpp"

namespace gUI {
class TabBar;
}

namespace alliance {

class AllianceView;

class RankPopup : public WindowPopup {
public:
    RankPopup(AllianceView& view, RankType rankType);

private:
    void showAlliances();
    void showBattle();
    void addCard(Handle<Group> row, const RankingRow& ranked, int place);

    AllianceView& view;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
};

} // namespace alliance
