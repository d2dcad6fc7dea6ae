// One landmark's build screen: its picture with the workers, its progress, and the picker of the servants who build
// it, one at a time or in an automatic run. Once it stands, the way to its building record.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/switch.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"
#include "scene/map/landmarks/places.hpp"
#include "ui/button.hpp"

namespace landmarks {

enum class BuildMode { view = 0, build = 1 };

class BuildScreen : public Popup {
public:
    BuildScreen(FamousBulidViewModel& model, int famousId, BuildMode mode);

    /// Not while an automatic run goes on.
    void dismiss() override;

private:
    // The picture, the progress and the built view.
    void addProgress();
    void showProgress(double percent);
    void refreshPro(double percent, Callback<> onArrived);
    void showBuiltView();
    void refreshActivity();

    // The workers and their beat.
    void refreshWorkerAni(bool isSpeed);
    void musicBeat(Millis interval);

    // The controls and the automatic run.
    void addControls();
    void setAutomatic(bool isOn);
    void start();
    void stop();
    void endRun();
    void nextStep();

    // The picker, in builderPicker.cpp.
    void servantSelectCombat();
    struct Card {
        Handle<Group> group;
        Handle<DisplayObject> highlight;
        battle::SortieStatus status = battle::SortieStatus::free;
    };
    /// At a place from 1; `value` is the servant's for the landmark's attribute.
    Card addCard(Handle<Group> strip, int index, int servantID, Amount value);
    /// Readies the pictures of the cards that the next build brings into the strip, in the frames before it.
    void readyCardsBeyondView();
    static float cardX(int index);
    void select(int index);
    /// Only the chosen free card is lit.
    void setLight();
    void flipOrder();
    void offerRestore(int servantID);

    // A build, its animation and its end.
    void buildStep();
    void onBuilt(int servantID, Amount value);
    void animationsServant(int servantID, Amount value, Callback<> then);
    void finalBuildPopup(bool isOwn);

    FamousBulidViewModel& model;
    const FamousBuildRow row;
    const WorkerPlaces places;
    Handle<Group> scene;
    Handle<DisplayObject> finishedPicture;
    Handle<DisplayObject> pickerBacking;
    Handle<gUI::ProgressBar> bar;
    Handle<DisplayObject> marker;
    Handle<Text> percentLabel;
    Handle<Group> workers;
    Handle<Group> controls;
    Handle<ui::Button> buildButton;
    Handle<ui::Button> startButton;
    Handle<ui::Button> stopButton;
    Handle<gUI::Switch> automatic;
    Handle<Group> runShield;
    Handle<Group> picker;
    Handle<ScrollView> strip;
    std::vector<int> order;
    Handle<ui::Button> orderButton;
    /// By servant, kept across the picker's redraws while the servant's state stays.
    std::map<int, Card> cards;
    /// In the picker's order.
    std::vector<Handle<DisplayObject>> highlights;
    Timer beat;
    /// The strip's position, kept across its redraws.
    float scrollViewX = 0;
    /// Off while a build's animation plays: the start button does nothing then.
    bool isZiDong = true;
};

} // namespace landmarks
