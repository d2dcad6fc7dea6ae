/*
 * Registers the login, route and story screens under their scene names, and the service that
 * `entry::events()` hands out.
 */
#include "gamelib/navigation/features.hpp"
#include "net/netDialogs.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/default/entry/loginView.hpp"
#include "scene/default/entry/routeView.hpp"
#include "scene/default/entry/storyView.hpp"

void registerEntry(Features& features)
{
    features.screen<entry::LoginView>(loginSceneName);
    features.screen<entry::RouteView>(routeSceneName);
    features.screen<entry::StoryView>("default.storyView");
    features.service<entry::Events>();
}
