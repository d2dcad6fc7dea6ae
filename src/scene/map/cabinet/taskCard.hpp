// A task in the cabinet's list: its picture, terms, seats, countdown and button.
#pragma once

#include "gamelib/widgets/plates.hpp"
#include "scene/map/cabinet/rows.hpp"

namespace cabinet {

/// It shows one phase, and is built anew for the next.
class TaskCard : public gUI::Plate {
public:
    static constexpr Size size{710, 236};

    TaskCard(const EventState& state, const TimeInfo& times, Phase phase, Callback<> onPress);

private:
    void addPicture(const EventState& state);
    void addTerms(const EventState& state, const TimeInfo& times, Phase phase);
};

} // namespace cabinet
