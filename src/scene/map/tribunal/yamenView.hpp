// The tribunal's hall: the servant who has come for an audience, the bubble of the hall's state, the ranking, the
// visits and the notice board. The rest of the flow opens from here.
#pragma once

#include "gamelib/duelFlow/duelHost.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/tribunal/yamenViewModel.hpp"

namespace tribunal {

class YamenView : public ViewOf<YamenViewModel>, public duelFlow::DuelHost {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static std::string backdrop() { return duelFlow::duelArt("hall.jpg"); }

    duelFlow::YamenDuelFlow& flow() const override { return model(); }
    Handle<Group> layer() override { return this; }
    void createMainView() override;
    void removeMainView() override { mainGroup.remove(); }

private:
    void create() override;

    void addServant(Handle<Group> hall, duelFlow::HallState state);
    void addButtons(Handle<Group> hall);
    void addGuide();
    void close();

    Handle<Group> mainGroup;
    int weiwuChannel = 0;
};

/// The tribunal's ranking, with the player's own place below it.
void tribunalRankPopup(YamenView& view);

} // namespace tribunal
