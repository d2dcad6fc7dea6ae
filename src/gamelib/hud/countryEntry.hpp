// How the hubs open the screen of the player's state: the parameters of `countrySceneName`.
#pragma once

#include <string_view>

constexpr std::string_view countrySceneName = "active.countryView";

struct CountryEntry {
    enum class Page { overview = 2, ruler = 3, edicts = 4 };

    Page openType = Page::overview;
    /// As an overlay on the hub.
    bool isPop = false;
};
