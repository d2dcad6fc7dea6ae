// The window of the present main quest: its task, its reward, and the button that leads to it or claims it.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

struct MainQuest;

namespace quests {

/// The one that the tutorial walks the player through.
constexpr int tutorialQuest = 1;

/// Named "quest", with the button "go" or "claim".
class QuestWindow : public WindowPopup {
public:
    /// `onNextQuest` runs when a claim has moved the window on.
    explicit QuestWindow(Callback<> onNextQuest);

private:
    void build();
    Handle<Group> addTask(const MainQuest& quest);
    void claim();
    void moveOn();

    Callback<> onNextQuest;
    Handle<ui::Button> button;
};

} // namespace quests
