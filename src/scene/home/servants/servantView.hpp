// The servants' screen: the roster, and over it the frame of the servant who has been opened.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/home/servants/servantViewModel.hpp"

namespace servants {

class DetailFrame;
class RosterPage;

/// Builds out of sight what the roster shows first and hands its pictures to the renderer, which readies them in the
/// frames that follow, so that the roster's first opening need not decode them.
void prepareRoster();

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
