// Plays a dispute that the server has decided: the two officials, their words, and the verdict.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/navigation/popup.hpp"
#include "scene/map/academy/dispute.hpp"

namespace academy {

/// It closes when its verdict is tapped away.
class DisputeScreen : public Popup {
public:
    DisputeScreen(const AcademySeatRow& holder, RobResult result);

private:
    void addSide(const AcademySeatRow& seat, float x, Color nameColor);
    /// Slides that line in at `top`, and then the next.
    void speak(std::size_t index, float top);
    void showVerdict();

    DisputeType type;
    std::vector<DialogueLine> lines;
    Handle<ScrollView> transcript;
};

} // namespace academy
