// The bridge of the desktop build, which stands in for a phone's channel. It keeps one account for the installation,
// pays through a store that charges nothing and tells the channel address, and keeps crash reports in a folder.
// An account file that cannot be read is moved aside, never written over, and the player is told where it lies.
#pragma once

#include "engine/platform/nativeBridge.hpp"

class DesktopBridge : public NativeBridge {
public:
    wire::Encoding codecs() const override;

    void sdkInit(int isReview, Callback<int> onSDKInitComplete) override;
    void sdkLogin(Callback<std::string_view> onLogin) override;
    void setSdkLogout(Callback<> action) override { onLogout = std::move(action); }
    void logout() override;
    /// There is no other account to change to: the player is told so.
    bool has(Operation operation) const override { return operation == Operation::acountChange; }
    void acountChange() override;

    void lordBox(const BridgePayment& payment, Callback<const PaymentResult&> onResult) override;
    void cpSaveCrashInfo(std::string_view kind, std::string_view type, std::string_view report) override;

private:
    /// A new account for the installation. Unless it is `isKept`, it ends with the run.
    Value newAccount(bool isKept) const;

    Callback<> onLogout;
    /// The same fault in every frame makes one report.
    std::string lastReport;
};
