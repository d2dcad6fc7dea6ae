// The dialogs and the spinner that the request queue and the channel layer ask for, built from the shared widgets.
#pragma once

#include "net/netDialogs.hpp"

class ScreenDialogs : public NetDialogs {
public:
    void showError(ErrorDialog dialog) override;
    void showQuestion(std::string text, Callback<> onConfirm, Callback<> onCancel) override;
    Guard showSpinner(Spinner kind) override;
    void toast(std::string_view text) override;
    void gotoLogin(bool isAutoLogin) override;
    void rereadState() override;
    std::string currentScene() const override;
};
