/*
 * Holds the game's side of the channel: it shares one route fetch among all who wait for it and
 * passes login, exit and payment matters to the variant picked at construction. A route answer is
 * stored in `runtimeData`, passes the version hook if that has not run yet, and then releases the
 * waiting callbacks. A verified login returns through `completeLogin`, which stores its tokens and
 * rights before the login hook runs. Deep links wait in the bridge until a resume or a direct call
 * finds them not held back.
 */
#include "sdks/sdk.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "net/netDialogs.hpp"
#include "sdks/channel.hpp"
#include "sdks/routeService.hpp"

#include <fmt/format.h>

namespace {

constexpr Millis loginDelay = 300;

Value recordFrom(std::string_view json)
{
    // Text that does not parse gives an empty record, so callers can read fields without a check.
    return Value::parse(json).value_or(Value::record());
}

} // namespace

Sdk::Sdk() : variant(settings().isOurSDK ? makeDefaultChannel() : makeSdkChannel())
{
    runtimeData().channelID = nativeBridge().getChannelID();
    runtimeData().gameID = nativeBridge().getGameID();
    runtimeData().subAppID = nativeBridge().getSubAppID();
    gNet().routeExpired.connect(this, [this] { dropRouteData(); });
    device().resumed.connect(this, [this] { deeplinkExecute(); });
}

// Defined here because `Channel` is only declared in the header, and destroying the `unique_ptr`
// needs the complete type.
Sdk::~Sdk() = default;

void Sdk::setLogoutComplete(Callback<> hook)
{
    variant->setSdkLogout(whileAlive(std::move(hook)));
}

std::string_view Sdk::missingIdentifier() const
{
    const RuntimeData& runtime = runtimeData();
    if (runtime.channelID.empty())
        return "channel";
    if (runtime.gameID.empty())
        return "game";
    return runtime.subAppID.empty() ? "sub" : "";
}

void Sdk::init()
{
    // The store's review flag comes with the route data, and only the iOS SDK waits for it.
    if (runtimeData().isIOS())
        requestRouteData([this] { variant->init(); });
    else
        variant->init();
}

void Sdk::requestRouteData(Callback<> onReady)
{
    // A held route answers within this call, so `onReady` may run before `requestRouteData`
    // returns.
    if (isRouteHeld)
        return tryCall(onReady);
    routeListeners.push_back(std::move(onReady));
    // More than one entry means that a fetch is already under way, and its answer will serve this
    // caller too. The list stays filled through failed tries, since the retry reuses the callback
    // given to `callRoute`.
    if (routeListeners.size() > 1)
        return;
    submitOlExtraEvent(ProgressCode::routeRequested);
    callRoute(whileAlive([this](const RouteData& route) {
        runtimeData().routeData = route;
        onRoute();
    }));
}

void Sdk::onRoute()
{
    // Set before the listeners run, so that one of them asking for the route again is answered at
    // once instead of starting another fetch.
    isRouteHeld = true;
    submitOlExtraEvent(ProgressCode::routeArrived);
    logServerUtil().sendWaiting();
    // The list is moved out before it is walked. A listener may then add to `routeListeners`
    // without disturbing the loop, and the next fetch starts from an empty list.
    const auto proceed = whileAlive([listeners = std::exchange(routeListeners, {})] {
        for (const Callback<>& listener : listeners)
            tryCall(listener);
    });
    // The exchange comes first in the condition, so the flag is set even when no hook is
    // installed. With a hook, the listeners wait until it calls `proceed`; otherwise they run now.
    if (!std::exchange(runtimeData().isTipHotUpdate, true) && checkVersion)
        checkVersion(runtimeData().other().ver, proceed);
    else
        Callback<>{proceed}();
}

void Sdk::login(bool isAutoLogin)
{
    // A second login would find the first one done, and take the player back to the login screen.
    if (pendingLogin.isActive())
        return;
    pendingLogin = scheduler().after(this, loginDelay, [this, isAutoLogin] {
        // The scene is looked up when the timer fires, not when login was asked for, because it
        // may change during the delay.
        if (netDialogs().currentScene() == loginSceneName)
            variant->login(isAutoLogin);
        else
            netDialogs().gotoLogin(isAutoLogin);
    });
}

void Sdk::completeLogin(const UserCenterAnswer& answer) const
{
    RuntimeData& runtime = runtimeData();
    runtime.ts = answer.ts;
    runtime.mg = answer.mg;
    runtime.isTestAccount = answer.isTestAccount;
    runtime.isOperation = answer.isOperation;
    // A copy, since the hook may open a screen that installs another.
    tryCall(Callback<const UserCenterAnswer&>(loginComplete), answer);
}

bool Sdk::canChangeAccount() const
{
    return settings().isOurSDK || nativeBridge().isSupportLogout();
}

void Sdk::changeAccount()
{
    // Own accounts just log in again. For an SDK channel, its account switch is preferred and a
    // logout is the fallback.
    if (settings().isOurSDK)
        login();
    else if (nativeBridge().has(NativeBridge::Operation::acountChange))
        nativeBridge().acountChange();
    else
        nativeBridge().logout();
}

void Sdk::appExit()
{
    variant->appExit();
}

void Sdk::deeplinkExecute()
{
    const std::string key = nativeBridge().getDeepKey();
    if (key.empty() || (isDeepLinkHeld && isDeepLinkHeld()))
        return;
    // The key is deleted before its target runs, so the next resume does not follow the same link
    // again. A held link returns earlier and keeps its key; a key with no registered target is
    // dropped.
    nativeBridge().deleteDeepKey();
    if (const auto found = jumpTargets.find(key); found != jumpTargets.end())
        tryCall(Callback<>(found->second));
}

void Sdk::openWebActivity(std::string_view url) const
{
    const AreaEntry* area = runtimeData().getAreaConfig();
    if (!area)
        return;
    const int fromArea = area->fromArea.value_or(0);
    // iOS gets both values joined in one string, the others get two separate items. Area type 3
    // and `fromArea` 7 become "3&fromArea=7" on iOS, and 3 and 7 elsewhere.
    const Value server = runtimeData().isIOS() ? Value::list(fmt::format("{}&fromArea={}", area->areaType, fromArea))
                                               : Value::list(area->areaType, fromArea);
    nativeBridge().openWebActivity(url, userModel().userID, server.items());
}

std::optional<std::string> Sdk::getUUID() const
{
    std::string id = runtimeData().isIOS() ? nativeBridge().getUUID() : "";
    return id.empty() ? std::nullopt : std::optional(std::move(id));
}

Value Sdk::getRunProgress() const
{
    return recordFrom(nativeBridge().getRunProgress());
}

Value Sdk::getLastProgress() const
{
    return recordFrom(nativeBridge().getLastProgress());
}
