// What a fight or a trade has brought, under a banner. A tap anywhere but on an award closes it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace dailyWaves {

enum class Banner { victory, defeat, quickBattle, instantTrade };

/// A defeat has nothing but its banner.
struct Report {
    Banner banner = Banner::defeat;
    std::vector<std::string> lines;
    /// In green, side by side.
    std::vector<std::string> gains;
    /// The awards that are written out, and those that are shown as icons.
    Awards written;
    Awards pictured;
};

class ResultPopup : public Popup {
public:
    explicit ResultPopup(const Report& report);

private:
    Handle<Group> addBody(const Report& report);
};

} // namespace dailyWaves
