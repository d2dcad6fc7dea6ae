// The user centre, which verifies accounts. It is reached outside the request queue, at the route data's `ucUrl`.
#pragma once

#include "util/lifetime.hpp"
#include "util/value.hpp"

/// What an answer leaves out has its start value, so that no account inherits another's.
struct UserCenterAnswer {
    std::string guid;
    std::string uid;
    bool isNewAccount = false;
    int isTestAccount = 0;
    int isOperation = 0;
    /// Tokens that role entry sends back.
    Value ts = 0;
    std::string mg;

    static UserCenterAnswer from(const Value& answer);
};

namespace userCenter {

/// Adds the device's and the app's fields to `data`. Every failure is a dialog, whose button runs `errListener`.
void call(Value data, Callback<const UserCenterAnswer&> listener, Callback<> errListener = {});

} // namespace userCenter
