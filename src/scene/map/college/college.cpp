#include "gamelib/navigation/features.hpp"
#include "scene/map/college/collegeView.hpp"

void registerCollege(Features& features)
{
    features.screen<college::CollegeView>("map.collegeView");
}
