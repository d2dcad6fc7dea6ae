// One rank event: its reward bands and rules, its dates and countdown, the own rank with the ranking, and the claim.
#pragma once

#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/active/rankEvents/rankEventsViewModel.hpp"

namespace rankEvents {

class DetailPage : public Popup {
public:
    /// `onWindowClosed` builds the list again, once the player has seen that the claim window is over.
    DetailPage(RankEventsViewModel& model, const ActiveTimeDetail& schedule, Callback<> onWindowClosed);

private:
    void addHeader();
    void addBands();
    void addClaim();
    void update();
    /// The moments at which the standing is asked for again.
    void reenter(bool refreshesRank);
    void showRank();
    void openRanking();
    void reportEnd();

    RankEventsViewModel& model;
    ActiveTimeDetail schedule;
    Callback<> onWindowClosed;
    Handle<Group> content;
    Handle<Text> countdown;
    Handle<Text> ownRank;
    Handle<Group> claimArea;
    Timer ticker;
    /// Whether the page opened before the end of the event, and before its results.
    bool awaitsEnd = false;
    bool awaitsResults = false;
};

} // namespace rankEvents
