// What others may know of the way into the game: the login screen and the server choice.
#pragma once

#include "util/service.hpp"
#include "util/signal.hpp"

namespace entry {

/// Of "default.loginView".
struct LoginParams {
    /// With own accounts: logs the remembered one in without showing the panel.
    bool isAutoLogin = false;
    /// Uses the route data that is held, rather than fetching it again.
    bool noGetRoute = false;
};

class Events : public Service<Events> {
public:
    /// An existing role has logged in and its record is filled; the loading screen is still up. A feature that needs a
    /// request of its own at that point sends it from here.
    Signal<> roleEntered;
};

/// Logs the role in again and fills its record from the answer, on the screen that stands; the tutorial resumes as
/// after any login.
void rereadRole();

inline Events& events()
{
    return Events::instance();
}

} // namespace entry
