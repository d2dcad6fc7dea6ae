// What the request queue and the channel layer need of the screen. The App supplies it.
#pragma once

#include "util/guard.hpp"
#include "util/service.hpp"

#include <string>
#include <string_view>

/// Scene names, as `gotoScene` takes them.
constexpr std::string_view loginSceneName = "default.loginView";
constexpr std::string_view routeSceneName = "default.routeView";

struct ErrorDialog {
    /// "#" breaks the line.
    std::string text;
    /// Closing the dialog with Back does not run it.
    Callback<> onConfirm;
    /// The session is over, so Back must not dismiss the dialog.
    bool isBackBlocked = false;
    /// When set, a second button "Верификация" runs it, and "#" no longer breaks the line.
    Callback<> onVerify;
};

class NetDialogs : public Service<NetDialogs> {
public:
    enum class Spinner {
        /// Blocks touches and Back at once, and fades in after 200 ms.
        request,
        /// The channel layer's: blocks touches, and shows at once.
        channel,
    };

    virtual ~NetDialogs() = default;

    /// One button, in the alert layer, in place of any error dialog that stands there.
    virtual void showError(ErrorDialog dialog) = 0;
    /// The standard dialog with two buttons.
    virtual void showQuestion(std::string text, Callback<> onConfirm, Callback<> onCancel) = 0;
    /// The spinner stands until the guard is released.
    virtual Guard showSpinner(Spinner kind) = 0;
    virtual void toast(std::string_view text) = 0;

    virtual void gotoLogin(bool isAutoLogin) = 0;
    /// Reads the player's state from the server again, in place, after a request that may have acted there lost its
    /// answer.
    virtual void rereadState() = 0;
    virtual std::string currentScene() const = 0;
};

inline NetDialogs& netDialogs()
{
    return NetDialogs::instance();
}
