// A tier of a reward for recharging or spending: its heading, its awards, how far the player has come, and on the
// right the stamp, the claim or the way to the recharge screen.
//
//     row->add<gUI::TierCard>(gUI::TierCardOptions{.title = tier.title, .awards = tier.rewardFormat, ...});
#pragma once

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"

namespace gUI {

struct TierCardOptions {
    std::string name;
    std::string title;
    Awards awards;
    /// Where the player stands, and what the tier needs.
    Amount progress = 0, goal = 0;
    bool isClaimed = false;
    /// A line under the heading, such as the time left; it can be changed later. Without one the bar stands alone.
    std::vector<TextRun> line;
    /// Without it the card shows the line alone, and no bar.
    bool hasBar = true;
    Callback<Granted> request;
    Callback<const Awards&> onDone;
};

class TierCard : public Group {
public:
    static constexpr float width = 710;
    /// Of a card with that many awards, five to a row.
    static float heightFor(std::size_t awardCount);

    explicit TierCard(TierCardOptions options);
    /// The files that a card of those awards shows.
    static std::vector<std::string> pictures(const Awards& awards);

    void setLine(std::vector<TextRun> runs) { line->setRuns(std::move(runs)); }

    Handle<AwardGrid> grid;

private:
    Handle<Text> line;
};

} // namespace gUI
