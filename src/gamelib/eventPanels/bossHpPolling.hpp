// How often an open fight asks for the health that other players leave its enemy: the table's period for the health
// left, growing by a second while nothing changes, up to ten seconds.
#pragma once

#include "gamelib/eventPanels/panelModel.hpp"

namespace eventPanels {

/// Without a matching row.
constexpr int defaultPollSeconds = 5;
constexpr int pollGrowthMs = 1000;
/// A delay that has grown to this stops growing; a table's longer period never grows.
constexpr int pollCeilingMs = 10000;

/// Which rows hold a percent.
enum class PollBand {
    /// From `low` to `high`, both included.
    inclusive,
    /// Above `low`, up to `high`.
    aboveLow,
};

/// The period of the last row that holds `percent`; 5 seconds when none does.
int getRefreshTime(const std::vector<PollRow>& table, double percent, PollBand band = PollBand::inclusive);

/// The health left in percent of the full health.
double healthPercent(Amount health, Amount maxBlood);
/// The text after the health label: the percent floored to two decimals and "%", at least "0.01%" while it lives;
/// the health itself for an enemy that shows its number.
std::string healthText(Amount health, Amount maxBlood, bool showsPercent);

/// The delay of each poll: armed after the opening and after every answer.
class HpPoll {
public:
    explicit HpPoll(const std::vector<PollRow>& table, PollBand band = PollBand::inclusive) : table(table), band(band)
    {
    }

    /// The delay until the next poll, in milliseconds, for the health shown now.
    int arm(Amount shownHealth, Amount maxBlood);

private:
    const std::vector<PollRow>& table;
    PollBand band;
    /// At opening none was polled yet.
    std::optional<Amount> polledHealth;
    int delay = 0;
};

} // namespace eventPanels
