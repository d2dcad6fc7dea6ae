// The alliance war's main screen: the stage of the tournament, the ranking of the alliances taking part, the
// countdown to the next round, the details of the event and its chat.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/war/warViewModel.hpp"

class Text;

namespace war {

class WarView : public ViewOf<WarViewModel> {
public:
    /// The entry anew, and the stage block rebuilt on its answer; the pages of the war call it as they close.
    void refreshEnter();
    /// The Back key does nothing here: the close button is the way out.
    void leave() override {}

protected:
    void create() override;

private:
    void createMainView();
    void buildStageBlock();
    /// The way to the own alliance's rounds, for an alliance that takes part.
    void addActionButton(int status);
    void buildDetails();
    /// The battle record of a listed alliance, once its answer has come.
    void openRecord(int allianceID, const std::string& name, int areaType);
    void refreshCountdown();
    /// Whether a rank reward waits to be claimed, on the award button.
    void refreshRedImg();

    Handle<Group> stageBlock;
    Handle<Text> countdown;
    /// The award button's red dot stands in this.
    Handle<Group> awardButton;
    /// The kind of battle record the ranking's rows ask for, fixed when the screen is built.
    int warType = 1;
    /// From the playoff on, how many wins an alliance still in it has at least.
    int finalRoundWin = -1;
    int nextRound = 0;
    Seconds nextRoundTime = 0;
};

} // namespace war
