// The scene of one outing: the building, who was met, the story and what came of it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "scene/map/outings/outing.hpp"

namespace outings {

/// It unfolds for three seconds. A tap or Back in that time shows it whole; one after that closes it.
class ResultPopup : public Popup {
public:
    /// `isSingle` is false for a scene of a quick outing, whose effects have been shown as lines.
    ResultPopup(const Outing& outing, const FindScene& scene, bool isSingle);

    void dismiss() override;

private:
    void addPerson(const Outing& outing, const FindScene& scene);
    void addStory(const std::string& text);
    void playEffect(const Outing& outing);

    Handle<Group> person;
    Handle<Group> story;
    Timer unfolding;
};

} // namespace outings
