// How other screens open the welfare hub on one of its pages: the parameters of `welfareSceneName`.
#pragma once

#include <string_view>

constexpr std::string_view welfareSceneName = "active.activeView";

struct WelfareEntry {
    enum class Page { first = 0, monthCard = 3, yearCard = 13 };

    Page activeType = Page::first;
};
