/*
 * Sets up the title page and starts the login. The SDK's callbacks are set first, then the route
 * data is requested, and its arrival triggers the login. A successful login ends in
 * `enterAccount`, which prepares the user model and moves on to the route scene; where an account
 * panel is called for, it is added to this view.
 */
#include "scene/default/entry/loginView.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "net/netDialogs.hpp"
#include "scene/default/entry/accountPanel.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/default/entry/titlePage.hpp"
#include "sdks/sdk.hpp"
#include "sdks/userCenter.hpp"

namespace entry {
namespace {

constexpr float buttonY = 1160;

void enterAccount(const UserCenterAnswer& account)
{
    userModel().init();
    userModel().setGuid(account.guid);
    userModel().buryPoint = storageData().getPoint();
    // A new account is logged twice, first as registered and then as logged in.
    if (account.isNewAccount)
        logServerUtil().doLog({.logType = LogType::accountRegister});
    logServerUtil().doLog({.logType = LogType::accountLogin});
    gFunc::gotoScene(routeSceneName);
}

void silenceIfTheRouteSaysSo()
{
    if (const RouteOther& route = runtimeData().other(); route.tiaoguo || route.isOpenSound)
        runtimeData().mute();
}

} // namespace

void LoginView::create()
{
    const auto params = model().params<LoginParams>();
    openTitlePage(this);
    silenceIfTheRouteSaysSo();
    if (settings().device != DeviceKind::ios) {
        const auto button = ui::newButton({.parent = this,
                                           .name = "login",
                                           .path = "assets/image/button/btn4.png",
                                           .x = stageCenter.x,
                                           .y = buttonY,
                                           .onRelease = [] { sdk().login(); }});
        newImage(button, "assets/image/title/title169.png");
    }

    // Captures nothing of this view and is not tied to its being shown, unlike the two callbacks
    // below.
    sdk().setLogoutComplete([] {
        sdk().submitExtraData(RoleEvent::left);
        sdk().login();
    });
    sdk().setSdkLoginComplete(whileShown(enterAccount));
    // The SDK may ask more than once; the check keeps it to one panel at a time.
    sdk().setAccountPanel(whileShown([this] {
        if (!accountPanel)
            accountPanel = add<AccountPanel>();
    }));
    // Has to precede the request below, so that the held data is not used again.
    if (!params.noGetRoute)
        sdk().dropRouteData();
    sdk().requestRouteData([params] { sdk().login(params.isAutoLogin); });
}

} // namespace entry
