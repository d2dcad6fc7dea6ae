#include "gamelib/navigation/features.hpp"
#include "model/userModel.hpp"
#include "scene/map/cityMap/mapView.hpp"

void registerCityMap(Features& features)
{
    features.screen<cityMap::MapView>(mapSceneName);
    userModel().loginMapped.connect(features, [](const Value& answer) {
        sceneData<cityMap::ShareOffer>() = cityMap::ShareOffer::from(answer["share"]);
    });
}
