// One contest, over the hub's list: how the servers stand, the three best players, the details and the event's chat.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/active/crossRank/multiNewListRankViewModel.hpp"

namespace crossRank {

class RankPage : public Popup {
public:
    RankPage(MultiNewListRankViewModel& model, const ActiveTimeDetail& schedule, Standings standings);

    /// Begins to watch the clock, and opens the details.
    void start();

private:
    int type() const { return schedule.smallType; }

    void addLeaders();
    void openDetails();
    void showBanner();
    void watch();
    void buildNotice();
    std::array<std::string, 2> getTextHint() const;
    void reportEnd();

    MultiNewListRankViewModel& model;
    ActiveTimeDetail schedule;
    Standings standings;
    bool isPlayer;
    bool isEnded = false;

    /// Beneath the page's popups.
    Handle<Group> content;
    Handle<Group> banner;
    Handle<Group> notice;
    Handle<Text> countdown;
    Timer watcher;
};

} // namespace crossRank
