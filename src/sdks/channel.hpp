// The game's side of its distribution channel: either the game's own accounts or the platform's SDK.
#pragma once

#include "util/lifetime.hpp"

struct BridgePayment;

class Channel : public Lifetime {
public:
    virtual ~Channel() = default;

    virtual void init() = 0;
    virtual void login(bool isAutoLogin) = 0;
    virtual void setSdkLogout(Callback<> /*onLogout*/) {}
    /// Pays. `onComplete` runs only on success.
    virtual void lordBox(BridgePayment payment, Callback<> onComplete) = 0;
    virtual void appExit() = 0;

protected:
    void confirmExit(Callback<> onConfirm);
    /// Lets the SDK end the process where it can.
    static void releaseAndExit();
};

std::unique_ptr<Channel> makeDefaultChannel();
std::unique_ptr<Channel> makeSdkChannel();
