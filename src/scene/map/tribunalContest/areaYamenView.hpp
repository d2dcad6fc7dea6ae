// The hall of the tribunal contest between servers: the scoreboard, the details with their rewards, the chat, the
// end of fighting and of the contest, and for those who take part the tribunal's hall.
#pragma once

#include "gamelib/duelFlow/duelHost.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/tribunalContest/areaYamenViewModel.hpp"

namespace tribunalContest {

class AreaYamenView : public ViewOf<AreaYamenViewModel>, public duelFlow::DuelHost {
public:
    duelFlow::YamenDuelFlow& flow() const override { return model(); }
    Handle<Group> layer() override { return this; }
    void createMainView() override { createMultiMainView(); }
    void removeMainView() override { mainGroup.remove(); }
    bool isActiveOver() const override { return model().isActiveOver; }
    bool isPlayer() const override { return model().isPlayer; }
    int ownArea() const override { return model().areaType; }

    void createMultiMainView();

private:
    void create() override;

    void checkStatus();
    void fill();
    void addHintPanel();
    void addBanner(bool isPlay);
    void openDetails(Callback<> onClosed = {});
    void toHub();

    Handle<Group> mainGroup;
    Handle<Group> content;
    Handle<Group> bannerHolder;
    Timer statusCheck;
    ActiveTimeDetail schedule;
    duelFlow::HallState builtState = duelFlow::HallState::noServant;
    bool isFightingOver = false;
    bool isOverHandled = false;
    bool isClosed = false;
};

} // namespace tribunalContest
