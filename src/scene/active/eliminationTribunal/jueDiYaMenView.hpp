// The elimination tribunal's main screen: every alliance of the event, survivors and eliminated, as a seat on a map
// that scrolls sideways in pages of ten, under the countdown to the next elimination.
#pragma once

#include "gamelib/duelFlow/duelHost.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

class ScrollView;
class Text;

namespace elimination {

struct AllianceSeat;
class OwnAllianceView;

class JueDiYaMenView : public ViewOf<JueDiYaMenViewModel>, public duelFlow::DuelHost {
public:
    duelFlow::YamenDuelFlow& flow() const override { return model(); }
    Handle<Group> layer() override { return this; }
    /// After a duel the map stays as it is; the dispatch button follows the hall's state, and the notice strip of the
    /// screen the dispatch began on is built anew.
    void createMainView() override;
    /// The map stays built under the duel's screens.
    void removeMainView() override {}
    bool isPlayer() const override { return model().isExistPlay; }
    bool hasLeft() const override;
    /// A pass holder still in the contest answers those who are still in it, while it runs.
    bool mayAnswer(std::int64_t userID) const override;
    /// Not while an elimination settles, nor outside the day's hours.
    bool mayOpenNotices() const override;
    std::string refusesChase(std::int64_t userID) const override;
    std::string playerName(std::int64_t userID) const override;
    std::string allianceName(int allianceID) const override { return model().getAllianceName(allianceID); }

    /// The map anew, from the model's standings.
    void refreshMap();

protected:
    void create() override;

private:
    void buildMainView();
    /// The dispatch button anew, for the hall's state.
    void refreshBtnState();
    void dispatch();
    void addSeat(Handle<Group> page, const AllianceRow& alliance, int slot);
    void openDetails();
    void openAlliance(bool isOwn, const AllianceSeat& seat);
    /// After the strip has counted down: the map anew under the banner of the phase that begins.
    void refreshMapAnimation();
    void showPhaseBanner();
    /// Over the map outside the day's hours and while an elimination settles.
    void refreshWaitHint();
    /// Over the map: the standing on the first build, or the player's own elimination the first time it is seen.
    void showMapNotices();
    /// The strip of the latest duel notice at the map's foot, anew.
    void refreshMapNotice();
    Handle<Group> openNotice(std::string_view name);
    void refreshArrows();
    /// A seat's name beside an edge of the screen slides in, while it still stands over its seat, or else is hidden.
    void keepSignsOnStage();
    void scrollToOwn(Millis time);

    Handle<ScrollView> map;
    Handle<Group> waitingHint, notices, dispatchGroup, noticeStrip;
    bool isShowXQ = true;
    /// The text of the waiting hint shown; none while the map is open.
    std::optional<std::string> shownHint;
    /// The map has waited for the event to begin: the next banner is of its start.
    bool hasWaited = false;
    Handle<OwnAllianceView> ownAlliance;
    Handle<DisplayObject> leftArrow, rightArrow, locate;
    /// Of the own alliance among the map's, from 0.
    std::optional<int> ownPosition;
    struct Sign {
        Handle<Group> sign;
        Handle<DisplayObject> seat;
        /// Its place on its page.
        float x;
    };
    std::vector<Sign> signs;
};

} // namespace elimination
