// The requests that take a logged-in account into its role on the chosen server.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "util/russian.hpp"

namespace entry {

enum class RoleState { exists, canBeCreated, serverIsFull };

struct Registration {
    std::string nickName;
    int figureID = 0;
    /// The server has taken the name; the tables are still to load.
    Callback<> onStart;
    /// The rules for a typed name do not bind the one that skip mode makes up, which never meets them.
    bool isTyped = true;
};

/// A random name that the rules for a role's name accept.
std::string offerName();

class RouteViewModel : public ViewModel {
public:
    /// Asks whether the account has a role on the chosen server, and sets the game clock.
    void reqRole(Callback<RoleState> onAnswer);
    // These two call `onDone` once the tables are loaded and the player record is filled.
    void reqRoleReg(const Registration& role, Callback<> onDone);
    void reqRoleLogin(Callback<> onDone);

private:
    /// The name that the server refused last, and why; it is not sent again.
    std::optional<std::string> lastName;
    std::string lastMsg;
};

} // namespace entry
