/*
 * Takes the running client to the login screen. launchGame connects the device's signals, puts up
 * the launch screen and prepares the channel's callbacks before starting the channel itself. When
 * the channel reports that it is ready, the launch screen fades and the login scene opens.
 */
#include "app/launch.hpp"

#include "app/launchScreen.hpp"
#include "data/runtimeData.hpp"
#include "engine/display/stage.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/update/updateGate.hpp"
#include "net/logServerUtil.hpp"
#include "net/netDialogs.hpp"
#include "scene/default/entry/api.hpp"
#include "sdks/sdk.hpp"

#include <fmt/format.h>

namespace {

void onBackKey()
{
    // Before a route is known there is no setting to ask, so Back is then handled as when the
    // route allows it.
    const auto& route = runtimeData().routeData;
    if (!route || route->other.isOpenBack)
        return gUI::returnGuge();
    // A store's own pages send Back on to the game as they close.
    const std::string& scene = scenes().currentName();
    if (scene != "home.rechargeView" && scene != "active.activeView" && !sdk().isLordBoxFaile)
        sdk().appExit();
}

void emptyTemporaryFolder()
{
    // The folder is the device's own; a link in its place is not followed.
    const Path& folder = device().directories.temporary;
    filelib::pruneWithin(folder.parent_path(), folder, 0);
}

void quit()
{
    device().requestExit();
}

/// Unless the route leaves the check to the server choice.
void checkVersion(int /*newest*/, Callback<> proceed)
{
    // The start waits for `proceed`, so each path must either call it, hand it on or quit.
    if (runtimeData().other().whereUpdate)
        checkUpdate({.owner = sdk(), .onPassed = std::move(proceed), .onGivenUp = quit});
    else
        proceed();
}

void connectSignals(const Owner& game)
{
    // The connections are owned by `game` and end with it.
    if (settings().device == DeviceKind::android)
        stage().backPressed.connect(game, onBackKey);
    device().memoryWarning.connect(game, [] { pictures().releaseUnused(); });
    scenes().requested.connect(
        game, [](const std::string& name) { logServerUtil().doLog({.logType = LogType::scene, .sceneName = name}); });
}

} // namespace

void launchGame(Owner game)
{
    connectSignals(game);
    const auto screen = ui::layers().scenes->add<LaunchScreen>();
    emptyTemporaryFolder();
    logServerUtil().doLog({.logType = LogType::deviceStart});
    sdk().setjumpFunc("YJ", [] { gFunc::gotoScene("home.mailView"); });

    // Both buttons quit, and the return comes before `init`, so the channel is not started without
    // its identifier.
    if (const std::string_view missing = sdk().missingIdentifier(); !missing.empty()) {
        gUI::showTextOption({.text = fmt::format("В программе произошёл сбой, откройте ({}) заново", missing),
                             .showType = gUI::ShowType::okAlone,
                             .okListener = quit,
                             .cancelListener = quit});
        return;
    }
    // The callbacks are set before `init`, so that none is lacking however early the channel
    // answers. `whileShown` ties this one to the launch screen.
    sdk().setSdkInitComplete(screen->whileShown([screen] {
        screen->finish(
            [] { gFunc::gotoScene(loginSceneName, entry::LoginParams{.isAutoLogin = true, .noGetRoute = true}); });
    }));
    sdk().setCheckVersion(checkVersion);
    sdk().init();
}
