// The hunt as its players play it: the boss's health and what is left to find today, the searches and their chances,
// the score list, the ticker of kills and openings, and what a search found: an enemy to attack or leave.
#pragma once

#include "gamelib/enemyHunt/huntModel.hpp"
#include "gamelib/eventPanels/chances.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "gamelib/navigation/popup.hpp"

namespace enemyHunt {

/// Back levels of the main screen, the hub and what opens over it.
constexpr int mainLevel = 4;
constexpr int hubLevel = 7;
constexpr int foundChestLevel = 9;
constexpr int foundEnemyLevel = 10;
constexpr eventPanels::FightLevels fightLevels{.panel = 11, .below = hubLevel, .picker = 12, .result = 14};

/// "searchHub", with "bossInfo", "search" (its "searchButton" or the chances' purchase, or an observer's "observer"),
/// "shared", "scores" and "notices".
class SearchHub : public Popup {
public:
    explicit SearchHub(HuntModel& model);

    void refreshInfo();
    /// The hub's own line and the leaders on one server; across servers the board asks for its ranking again.
    void refreshScores();
    void refreshBtn();
    void refreshNotice();
    /// The shared list's dot, while something is shared.
    void refreshRed();
    /// Outside today's hours every action ends the hub.
    bool mayAct();
    /// The chest dialog over the hub, for a search's find or a shared chest.
    void openChest(const SearchResult& found, Callback<> onComplete);

private:
    void search();
    void explore();
    void openFound(const SearchResult& found);
    /// The encounter that the hub's answer says is open, if any.
    void openLastFound();
    void openShared();
    void buildObserverPlate();

    HuntModel& model;
    Handle<Group> info;
    Handle<Group> searchArea;
    Handle<Group> notices;
    Handle<Group> scores;
    Handle<eventPanels::RankBoard> board;
    /// How far the notice ticker has run, kept across refreshes.
    float noticeAt = stageSize.width;
    Handle<Group> sharedButton;
    Handle<eventPanels::ChanceCounter> chances;
    /// Leaves the screen once today's hours are over.
    Timer watchdog;
};

} // namespace enemyHunt
