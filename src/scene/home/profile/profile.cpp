/*
 * Registers the profile view as the screen home.userView, without further arguments.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/home/profile/userView.hpp"

void registerProfile(Features& features)
{
    features.screen<profile::UserView>("home.userView");
}
