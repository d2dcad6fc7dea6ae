// The raid's main screen: the day's two windows, a countdown to the next, and while one runs the way into its fight.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/map/raid/raidViewModel.hpp"

namespace raid {

class RaidView : public ViewOf<RaidViewModel> {
public:
    /// Drawn by its first frame, the calm one over the battle until a fight begins; they begin decoding at the
    /// request.
    static constexpr std::string_view battleBackdrop = "assets/image/raid/battleBg.jpg";
    static constexpr std::string_view calmBackdrop = "assets/image/raid/calmBg.jpg";

    /// Builds the main screen anew, after whatever was shown in its place.
    void createMainView();

private:
    void create() override;

    void addWindowsPanel();
    void addPointsButtons();
    void refreshMainView();
    raidDay::Phase showArmyPhase(Seconds now);
    raidDay::Phase showBossPhase(Seconds now);
    void placeBanner();
    void createFightEntry(Phase kind, bool isFresh);
    /// While no fight is offered, the field says why.
    void showFieldNotice(raidDay::Phase army, raidDay::Phase boss);
    void enterArmy();
    void enterBoss();
    void removeMainView();
    /// With the servant proposed for the standing wave.
    void createArmyFightView();
    void createBossFightView(int servantID);
    void endWindow(std::string_view text);

    Handle<Group> mainGroup;
    Handle<DisplayObject> calmBg;
    /// The title of the window to come, shown until its entry opens.
    Handle<DisplayObject> waitingTitle;
    struct Pair {
        Handle<Text> label;
        Handle<Text> value;
    };
    Pair armyPair, bossPair;
    raidDay::RaidDayTable day;
    std::optional<raidDay::Phase> lastArmy, lastBoss;
    bool isEntryShown = false;
    Handle<Group> fieldNotice;
    std::string_view fieldText;
    Timer timer;
};

} // namespace raid
