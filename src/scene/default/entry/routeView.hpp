// The server choice: the start button, and the way from it through role creation and the loading screen into the game.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/navigation/view.hpp"
#include "scene/default/entry/routeViewModel.hpp"

namespace entry {

class LoadingScreen;

class RouteView : public ViewOf<RouteViewModel> {
    void create() override;
    int level() const override { return backLevel::login; }
    void leave() override;

    void addStartPanel();
    void addCornerButtons();
    void refreshRoute();

    void start();
    void enterServer();
    void followRoleState(RoleState state);
    void openRoleCreation();
    void showLoading();
    /// Makes the callback that ends the loading screen and then runs `arrive`.
    Callback<> finishingLoad(Callback<> arrive);

    Handle<Text> serverName;
    Handle<DisplayObject> startMask;
    Handle<LoadingScreen> loading;
};

} // namespace entry
