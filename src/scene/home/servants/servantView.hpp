// The servants' screen: the roster, and over it the frame of the servant who has been opened.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/servants/servantViewModel.hpp"

namespace servants {

class DetailFrame;
class RosterPage;

class ServantView : public ViewOf<ServantViewModel> {
protected:
    void create() override;
    void leave() override;
    void hide() override;

private:
    void createView();
    void createServantDetail(int servantID);
    void closeDetail();

    Handle<RosterPage> roster;
    Handle<DetailFrame> detail;
    int voiceChannel = 0;
};

} // namespace servants
