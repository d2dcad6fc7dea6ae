/*
 * Registers the college screen under "map.collegeView", together with the pictures of its seat
 * board.
 */
#include "gamelib/navigation/features.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "scene/map/college/collegeView.hpp"

void registerCollege(Features& features)
{
    features.screen<college::CollegeView>("map.collegeView", {}, seats::boardPictures(college::boardArt));
}
