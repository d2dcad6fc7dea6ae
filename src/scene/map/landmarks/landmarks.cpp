#include "gamelib/navigation/features.hpp"
#include "scene/map/alliance/api.hpp"
#include "scene/map/landmarks/landmarksView.hpp"

void registerLandmarks(Features& features)
{
    features.screen<landmarks::LandmarksView>(alliance::landmarkSceneName);
}
