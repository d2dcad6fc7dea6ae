// One wife in her chambers: her figure, her values, and the romance, gifts, skills and outfits.
#pragma once

#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace outfits {
class LookCaption;
}

namespace wives {

class WifePage : public StagePopup {
public:
    WifePage(WifeViewModel& model, int wifeID);

    void dismiss() override;

private:
    void addActions(Handle<Group> page);
    void addSpeech(Handle<Group> page);
    /// The figure and the name plate.
    void refreshSkinBody();
    /// The values and the red dots.
    void refreshValues();
    void hush();

    void offerRomance();

    WifeViewModel& model;
    const int wifeID;
    Handle<Group> figure;
    Handle<outfits::LookCaption> caption;
    Handle<Group> values;
    Handle<Group> giftsButton;
    Handle<Group> skillsButton;
    int voiceChannel = 0;
};

} // namespace wives
