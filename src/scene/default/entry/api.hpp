// What others may know of the way into the game: the login screen and the server choice.
#pragma once

namespace entry {

/// Of "default.loginView".
struct LoginParams {
    /// With own accounts: logs the remembered one in without showing the panel.
    bool isAutoLogin = false;
    /// Uses the route data that is held, rather than fetching it again.
    bool noGetRoute = false;
};

} // namespace entry
