// One of the enemies of a wave: its figure, its soldiers, what a win gives, and the button that attacks it.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"

namespace dailyWaves {

class EnemyCard : public Group {
public:
    static constexpr Size size{710, 296};

    EnemyCard(const Enemy& enemy, const Run& run, Callback<> onFight);
};

} // namespace dailyWaves
