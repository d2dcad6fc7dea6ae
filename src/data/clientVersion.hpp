// The client's version. It is a data module, so that an update pack can raise it.
#pragma once

#include <string>
#include <string_view>

struct ClientVersion {
    static constexpr std::string_view modulePath = "content/version.json";

    int ver = 0;
    /// As the player sees it.
    std::string sVersion;

    /// Of what was installed, whatever the overlay holds.
    static ClientVersion ofPackage();
    /// Of the modules that run.
    static ClientVersion current();
};
