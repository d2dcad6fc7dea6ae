// The channel of a build that keeps its own accounts and has no store.
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "net/netDialogs.hpp"
#include "sdks/channel.hpp"
#include "sdks/ownAccounts.hpp"
#include "sdks/sdk.hpp"

namespace {

// Logs in through the game's own accounts. Both init() and login() ask for the route data first
// and go on only in its callback.
class DefaultChannel : public Channel {
public:
    void init() override
    {
        sdk().requestRouteData([] { sdk().completeInit(); });
    }

    void login(bool isAutoLogin) override
    {
        sdk().requestRouteData([isAutoLogin] {
            const auto account = ownAccounts::remembered(storageData().accounts().current);
            // remembered() gives an empty password when none is stored, so automatic login then
            // falls back to the account panel, as it does after a failed login.
            if (!isAutoLogin || account.password.empty())
                return sdk().showAccountPanel();
            ownAccounts::login(
                account, [] { netDialogs().toast("Регистрация завершена"); }, [] { sdk().showAccountPanel(); });
        });
    }

    void lordBox(BridgePayment, Callback<> onComplete) override { onComplete(); }

    void appExit() override
    {
        // Nothing is released until the player confirms, so cancelling leaves the game running.
        confirmExit([] {
            nativeBridge().sdkRelease();
            device().requestExit();
        });
    }
};

} // namespace

std::unique_ptr<Channel> makeDefaultChannel()
{
    return std::make_unique<DefaultChannel>();
}
