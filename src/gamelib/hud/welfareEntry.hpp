// How other screens open the welfare hub on one of its pages: the parameters of `welfareSceneName`.
#pragma once

#include <string_view>

constexpr std::string_view welfareSceneName = "active.activeView";

struct WelfareEntry {
    /// Each VIP level's gift has a page too.
    enum class Page { first = 0, firstRecharge = 2, monthCard = 3, yearCard = 13 };

    Page activeType = Page::first;
};
