// What a fight or a trade has brought, and the popup that tells of it.
#pragma once

#include "gamelib/battle/resultPopup.hpp"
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

class ReportPopup : public battle::ResultPopup {
public:
    explicit ReportPopup(const Report& report);
};

} // namespace dailyWaves
