// The channel of a build whose accounts and payments belong to the platform's SDK, behind the native bridge.
#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "engine/time/scheduler.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "net/netDialogs.hpp"
#include "sdks/channel.hpp"
#include "sdks/sdk.hpp"

namespace {

constexpr int initSucceeded = 1;
constexpr Amount testPrice = 1;
/// How long the spinner waits for a payment's result, which may never come.
constexpr Millis paymentWait = 2000;
// On iOS the spinner stays for up to two minutes, against two seconds elsewhere.
constexpr Millis iosPaymentWait = 120'000;
constexpr Millis failureHold = 2000;

void logPayment(const BridgePayment& payment, const char* state)
{
    logServerUtil().doLog({.logType = LogType::recharge,
                           .payID = payment.productID,
                           .payName = payment.productName,
                           .payNum = payment.price,
                           .payState = state});
}

// Each operation starts a call on the native bridge and goes on in its callback. Login takes two
// steps: the SDK names an account and a token, then the user centre verifies them before
// `Sdk::completeLogin` is reached.
class SdkChannel : public Channel {
public:
    void init() override
    {
        // `isReview` is read from the route data at this moment, which is why `Sdk::init` fetches
        // the route before this call on iOS.
        nativeBridge().sdkInit(runtimeData().other().isReview,
                               whileAlive([this](int code) { onSDKInitComplete(code); }));
    }

    void login(bool /*isAutoLogin*/) override
    {
        nativeBridge().sdkLogin(whileAlive([](std::string_view json) {
            const Value result = Value::parse(json).value_or(Value());
            checkAccount(result["user"]["a"].textOr(), result["session"]["a"].textOr());
        }));
    }

    void setSdkLogout(Callback<> onLogout) override { nativeBridge().setSdkLogout(std::move(onLogout)); }

    void lordBox(BridgePayment payment, Callback<> onComplete) override
    {
        const bool isIOS = runtimeData().isIOS();
        // The price is replaced before the payment is captured below, so the log shows the price
        // that was really sent.
        if (runtimeData().testLordBox && !isIOS)
            payment.price = testPrice;
        // Shared by the timer and the result. When a result comes after the timer has fired, this
        // runs a second time.
        const auto hideSpinners = [spinner = netDialogs().showSpinner(NetDialogs::Spinner::channel)] {
            spinner.release();
            gNet().hideLoading();
        };
        // The timer only takes the spinners away; it does not end the payment. A result that
        // arrives after 5 seconds on Android is still logged and still completes the order.
        const Timer patience = scheduler().after(this, isIOS ? iosPaymentWait : paymentWait, hideSpinners);
        nativeBridge().lordBox(payment, whileAlive([=, this](const PaymentResult& result) {
                                   patience.cancel();
                                   hideSpinners();
                                   logPayment(payment, result.isSuccess ? "Успешно" : "Неудача");
                                   if (result.isSuccess)
                                       onComplete();
                                   else
                                       showPaymentFailure();
                               }));
    }

    void appExit() override
    {
        // The report goes out before the exit begins, while the role is still in the game; without
        // a role `submitExtraData` sends nothing.
        const auto leave = [] {
            sdk().submitExtraData(RoleEvent::left);
            releaseAndExit();
        };
        // The bridge gets two continuations: the first asks the player with the game's own dialog,
        // the second leaves without asking. A bridge that lacks `sdkExit` goes straight to the
        // game's dialog.
        if (nativeBridge().has(NativeBridge::Operation::sdkExit))
            nativeBridge().sdkExit(whileAlive([this, leave] { confirmExit(leave); }), whileAlive(leave));
        else
            confirmExit(leave);
    }

private:
    void onSDKInitComplete(int code)
    {
        // Completion waits for the route data. On iOS that is normally held by now and the
        // callback runs at once; elsewhere this may be the first fetch. On failure, confirming
        // starts `init` again and declining leaves the game.
        if (code == initSucceeded)
            return sdk().requestRouteData([] { sdk().completeInit(); });
        netDialogs().showQuestion("Не удалось подключиться к сервису входа. Повторить?", whileAlive([this] { init(); }),
                                  releaseAndExit);
    }

    static void checkAccount(const std::string& account, const std::string& token)
    {
        // The account is stored before the user centre has confirmed it. If verification fails,
        // the dialog's button starts a new login, which overwrites both fields when the SDK
        // answers.
        runtimeData().uid = account;
        runtimeData().loginAccount = account;
        userCenter::call(
            {{"cmd", "LoginVerify"}, {"uid", account}, {"token", token}},
            [](const UserCenterAnswer& answer) { sdk().completeLogin(answer); }, [] { sdk().login(); });
    }

    void showPaymentFailure()
    {
        sdk().isLordBoxFaile = true;
        // The alert's button passes an argument and the timer passes none, so the lambda accepts
        // either. Whichever comes first clears the flag, at the latest after `failureHold`.
        const auto forget = [](auto...) { sdk().isLordBoxFaile = false; };
        device().showAlert(this, {.message = "Сбой платежа", .buttons = {"ОК"}, .onButton = forget});
        scheduler().after(this, failureHold, forget);
    }
};

} // namespace

std::unique_ptr<Channel> makeSdkChannel()
{
    return std::make_unique<SdkChannel>();
}
