// The game's own accounts: logging in, registering, and remembering those that worked. The names are in
// `storageData().accounts()`; the passwords are in the device's credential store and never in a file.
#pragma once

#include "util/lifetime.hpp"

#include <string>

namespace ownAccounts {

struct Credentials {
    std::string name;
    std::string password;
};

/// The password is empty when none is stored for the name.
Credentials remembered(const std::string& name);

// `onSuccess` runs just before the login-complete hook of `sdk`; `onFailure`, when the error dialog is confirmed.
void login(const Credentials& account, Callback<> onSuccess, Callback<> onFailure = {});
void registerAccount(const Credentials& account, Callback<> onSuccess);

} // namespace ownAccounts
