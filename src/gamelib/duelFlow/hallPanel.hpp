// The hall's bubble: what the state is, and, where there is one, the next step.
#pragma once

#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/widgets/labels.hpp"

namespace duelFlow {

class HallPanel : public Group {
public:
    explicit HallPanel(DuelHost& host);

    /// Rebuilds the content for the state as it is now.
    void refresh();

private:
    void addCountdown(Handle<gUI::Bubble> bubble, Seconds nextFightTime);
    void addDots(Handle<gUI::Bubble> bubble, const std::string& label);

    DuelHost& host;
    HallState built = HallState::noServant;
};

} // namespace duelFlow
