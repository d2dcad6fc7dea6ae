// The app's native code: the channel's SDK and a few services of the phone. This class is also the fallback for an app
// that brings no bridge: it has fixed identifiers, no codecs and none of the optional operations.
#pragma once

#include "util/service.hpp"
#include "util/wire.hpp"

/// A payment, as the channel's SDK takes it.
struct BridgePayment {
    /// The product's position in the list, not its store id.
    int productID = 0;
    std::string productName;
    /// What the player reads for the product, as the recharge page names it ("60 золотых слитков"), where the name
    /// above is the store's own ("60 слитки"). The name above stands for it when empty.
    std::string shownName;
    std::string productDesc;
    /// In hundredths of the store's currency.
    Amount price = 0;
    /// JSON that the store hands to the recharge server unread.
    std::string extension;
    std::string channelUrl;
    std::string uid;
    std::int64_t roleID = 0;
    int zoneID = 0;
    int serverID = 0;
    std::string roleName;
    int roleLevel = 0;
    std::string serverName;
    int vipLV = 0;
};

struct PaymentResult {
    bool isSuccess = false;
    std::string orderID;
};

class NativeBridge : public Service<NativeBridge> {
public:
    /// The optional operations whose absence changes what the game does. The rest simply do nothing.
    enum class Operation {
        sdkExit,
        sdkRelease,
        acountChange,
        httpsRequest,
        download,
        showUserCenter,
        showGoToMarket,
        shareImage,
    };

    NativeBridge() = default;
    virtual ~NativeBridge() = default;

    virtual bool has(Operation) const { return false; }

    // An empty identifier stops the start-up.
    virtual std::string getGameID() const { return "2000"; }
    virtual std::string getChannelID() const { return "200"; }
    virtual std::string getSubAppID() const { return "1"; }
    /// The advertising id; empty or all zeros when there is none.
    virtual std::string getDeviceID() const { return {}; }
    virtual std::string getUUID() const { return {}; }
    /// The Android package's name and version code.
    virtual std::string getPackageName() const { return {}; }
    virtual std::string getVersionCode() const { return {}; }

    /// Whether the bridge has gzip, and the key of its cipher. See `wireEncoding`.
    virtual wire::Encoding codecs() const { return {}; }

    // The channel's SDK. Its callbacks run in a later frame.
    /// Answers with 1 on success.
    virtual void sdkInit(int /*isReview*/, Callback<int> /*onSDKInitComplete*/) {}
    /// Answers with JSON: the account in `user.a`, its token in `session.a`.
    virtual void sdkLogin(Callback<std::string_view> /*onLogin*/) {}
    virtual void setSdkLogout(Callback<> /*onLogout*/) {}
    virtual bool isSupportLogout() const { return true; }
    virtual void logout() {}
    virtual void acountChange() {}
    /// The SDK either has the game ask the player, or has asked and ends the game.
    virtual void sdkExit(Callback<> /*onAsk*/, Callback<> /*onExit*/) {}
    /// Ends the process.
    virtual void sdkRelease() {}

    /// Pays.
    virtual void lordBox(const BridgePayment&, Callback<const PaymentResult&> /*onResult*/) {}
    /// JSON: the store's currency in `code`, and the prices of the products "1" to "6".
    virtual std::string getPurchaseLocal() const { return {}; }

    // Reports. The SDK reads their values by position.
    virtual void submitExtraData(const Value::List&) {}
    virtual void submitExtraData_new(const Value::List&) {}
    virtual void submitExtendType(const Value::List&) {}
    virtual void submitOlExtraEvent(int /*code*/, std::string_view /*text*/) {}
    virtual void cpSaveCrashInfo(std::string_view /*kind*/, std::string_view /*type*/, std::string_view /*report*/) {}

    /// Carries the route request on Android.
    virtual void httpsRequest(std::string_view /*url*/, std::string_view /*body*/) {}
    /// Empty while waiting, "{fail}" on failure, else the answer.
    virtual std::string httpsGetRespones() { return {}; }
    /// Fetches the full app package.
    virtual void download(std::string_view /*url*/) {}

    /// The pending deep link; empty when there is none.
    virtual std::string getDeepKey() const { return {}; }
    virtual void deleteDeepKey() {}

    // Pages and services.
    virtual bool isCanShowUserCenter() const { return has(Operation::showUserCenter); }
    virtual void showUserCenter() {}
    /// `server` is the pair `areaType`, `fromArea`; on iOS the two as one text.
    virtual void openWebActivity(std::string_view /*url*/, std::int64_t /*userID*/, const Value::List& /*server*/) {}
    virtual void showGoToMarket() {}
    virtual void goStore() {}
    virtual bool isSupportForumMain() const { return false; }
    virtual void jumpToForum() {}
    /// The result 1 means that it was shared.
    virtual void shareImage(std::string_view /*file*/, Callback<int> /*onResult*/) {}
    /// JSON: the phone's running and recent tasks.
    virtual std::string getRunProgress() const { return {}; }
    virtual std::string getLastProgress() const { return {}; }
};

inline NativeBridge& nativeBridge()
{
    return NativeBridge::instance();
}

/// The steps that requests and persisted files go through on this device.
wire::Encoding wireEncoding();
