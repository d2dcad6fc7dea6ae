// The ranking of a task with the servants that each player sent. Opening it claims a reward that waits.
#pragma once

#include "scene/map/cabinet/hallPage.hpp"

namespace cabinet {

class RankScreen : public HallPage {
public:
    RankScreen(CabinetViewModel& model, const EventState& state);

private:
    void buildRow(Handle<Group> row, const RankRow& entry, int place) const;
    void showClaim(const Claim& claim);
};

} // namespace cabinet
