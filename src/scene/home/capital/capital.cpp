#include "gamelib/navigation/features.hpp"
#include "model/userModel.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/home/capital/battlefieldView.hpp"

void registerCapital(Features& features)
{
    features.screen<capital::BattlefieldView>("home.battlefieldView");
    // Right after the role's login the mansion's messenger learns whether a holding waits to be collected.
    entry::events().roleEntered.connect(features, [] {
        if (!userModel().isOpenBattleField || userModel().officeLV < userModel().battlefieldOfficeLv)
            return;
        const auto model = std::make_shared<capital::BattlefieldViewModel>();
        if (model->mappingEnterUrl())
            model->reqTerritorial(true, [model] {});
    });
}
