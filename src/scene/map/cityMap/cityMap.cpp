#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/features.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/cityMap/mapView.hpp"
#include "scene/map/cityMap/scenery.hpp"

void registerCityMap(Features& features)
{
    features.screen<cityMap::MapView>(mapSceneName, cityMap::prepareScenery);
    userModel().loginMapped.connect(features, [](const Value& answer) {
        sceneData<cityMap::ShareOffer>() = cityMap::ShareOffer::from(answer["share"]);
        sceneData<cityMap::ShareOffer>().countedUntil = timelib::get24Sec();
    });
    // The shares are counted by the day: a new day has none taken and none waiting, as the server counts them.
    gFunc::everyDay(features, [] { cityMap::ShareOffer::lapseAtMidnight(); });
}
