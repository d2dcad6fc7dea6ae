// The one door between the game and the channel that it came through: route data, login, exit, reports, deep links.
// The identifiers and the route's switches are read from `runtimeData`, the phone's pages opened on `nativeBridge`.
#pragma once

#include "engine/time/scheduler.hpp"
#include "sdks/userCenter.hpp"
#include "util/service.hpp"

class Channel;

/// The occasions of a role report.
enum class RoleEvent {
    entered = 0,
    promoted = 1,
    tutorialDone = 2,
    created = 3,
    left = 4,
    prisonOpened = 5,
    yamenOpened = 6,
    allianceJoined = 7,
    chatSent = 8,
    officeMilestone = 10,
    rechargeOpened = 11,
    rechargeClosed = 12,
    firstStageWon = 13,
    mainMissionClaimed = 14,
    firstDayReward = 44,
};

/// The steps of the way into the game. Funnel points take the codes from 21 to 51.
enum class ProgressCode {
    roleCreationStarted = 150,
    roleCreationRefused = 154,
    routeRequested = 300,
    routeArrived = 302,
    routeFailed = 304,
    serverChosen = 310,
    serverEntered = 312,
    serverRefused = 314,
};

class Sdk : public Service<Sdk> {
public:
    /// Copies the bridge's identifiers into `runtimeData` and chooses the channel variant.
    Sdk();
    ~Sdk();

    // Hooks. Each replaces the one before it.
    /// Runs on the first route answer, with the newest client version; the fetch goes on when it calls `proceed`.
    void setCheckVersion(Callback<int, Callback<> /*proceed*/> hook) { checkVersion = std::move(hook); }
    /// The channel has started and the route data is there.
    void setSdkInitComplete(Callback<> hook) { initComplete = std::move(hook); }
    /// An account has logged in; its `uid`, tokens and special rights are already in `runtimeData`.
    void setSdkLoginComplete(Callback<const UserCenterAnswer&> hook) { loginComplete = std::move(hook); }
    /// The player has logged out inside the channel's SDK.
    void setLogoutComplete(Callback<> hook);
    /// With own accounts: shows the panel, which logs in through `ownAccounts`. A silent login needs no panel.
    void setAccountPanel(Callback<> hook) { accountPanel = std::move(hook); }

    /// "channel", "game" or "sub": the first identifier that the bridge lacks. Empty when the game can start.
    std::string_view missingIdentifier() const;
    /// Starts the channel; on iOS, after a first fetch of the route data.
    void init();

    /// Calls back once `runtimeData().routeData` is there: at once unless it is missing or has been dropped.
    void requestRouteData(Callback<> onReady);
    /// The next request fetches it anew. Until then the old data stays readable.
    void dropRouteData() { isRouteHeld = false; }

    /// A moment later, logs in on the login screen; from any other screen, opens that one.
    void login(bool isAutoLogin = false);
    /// The account button of the server choice: the channel's own way to another account.
    void changeAccount();
    bool canChangeAccount() const;

    /// Offers to leave the game.
    void appExit();
    /// Just after a failed payment, when Back must not offer to leave.
    bool isLordBoxFaile = false;

    /// Sent only while a role is in the game.
    void submitExtraData(RoleEvent event, int eventNum = 0) const;
    void submitOlExtraEvent(ProgressCode code, std::string_view text = {}) const;

    void setjumpFunc(std::string key, Callback<> target) { jumpTargets[std::move(key)] = std::move(target); }
    /// While `isHeld` says so, as during the tutorial, deep links stay pending.
    void setDeepLinkHold(std::function<bool()> isHeld) { isDeepLinkHeld = std::move(isHeld); }
    /// Runs the pending deep link. Every resume does; so should the mansion, once it is built.
    void deeplinkExecute();

    void openWebActivity(std::string_view url) const;
    /// On iOS, the channel's advertising id.
    std::optional<std::string> getUUID() const;
    /// The phone's running and recent tasks, for role entry; an empty record when unknown.
    Value getRunProgress() const;
    Value getLastProgress() const;

    // For the channel variants and the payment.
    Channel& channel() { return *variant; }
    void completeInit() const { tryCall(Callback<>(initComplete)); }
    void completeLogin(const UserCenterAnswer& answer) const;
    void showAccountPanel() const { tryCall(Callback<>(accountPanel)); }

private:
    void onRoute();

    std::unique_ptr<Channel> variant;
    Timer pendingLogin;
    bool isRouteHeld = false;
    /// Who waits for the fetch that is under way.
    std::vector<Callback<>> routeListeners;

    Callback<int, Callback<>> checkVersion;
    Callback<> initComplete;
    Callback<const UserCenterAnswer&> loginComplete;
    Callback<> accountPanel;
    std::map<std::string, Callback<>> jumpTargets;
    std::function<bool()> isDeepLinkHeld;
};

inline Sdk& sdk()
{
    return Sdk::instance();
}
