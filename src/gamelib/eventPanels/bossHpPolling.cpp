/*
 * Turns an enemy's remaining health into the text shown for it and into the wait before the next
 * poll. HpPoll::arm compares with the health of its own previous call, so an extra call with
 * unchanged health lengthens the delay.
 */
#include "gamelib/eventPanels/bossHpPolling.hpp"

#include "util/numberText.hpp"
#include "util/numlib.hpp"

namespace eventPanels {

namespace {

/// A living enemy never shows less than this.
constexpr double leastPercent = 0.01;
constexpr int msPerSecond = 1000;

} // namespace

int getRefreshTime(const std::vector<PollRow>& table, double percent, PollBand band)
{
    int seconds = defaultPollSeconds;
    // No early exit: where rows overlap, the later one wins, so the table's order matters.
    for (const PollRow& row : table)
        if ((band == PollBand::inclusive ? row.low <= percent : row.low < percent) && percent <= row.high)
            seconds = row.seconds;
    return seconds;
}

double healthPercent(Amount health, Amount maxBlood)
{
    if (maxBlood <= 0)
        return 0;
    return static_cast<double>(health) / static_cast<double>(maxBlood) * 100;
}

std::string healthText(Amount health, Amount maxBlood, bool showsPercent)
{
    if (!showsPercent)
        return numlib::grouped(health);
    const double percent = healthPercent(health, maxBlood);
    if (percent > 0 && percent <= leastPercent)
        return numlib::percentText(leastPercent);
    return numlib::percentText(numlib::percentOf(health, maxBlood));
}

int HpPoll::arm(Amount shownHealth, Amount maxBlood)
{
    // On the first call polledHealth is empty and equals no amount, so the table sets the delay,
    // say 5000; the same health then gives 6000, 7000 and so on.
    if (polledHealth == shownHealth) {
        if (delay < pollCeilingMs)
            delay += pollGrowthMs;
    } else {
        delay = getRefreshTime(table, healthPercent(shownHealth, maxBlood), band) * msPerSecond;
    }
    polledHealth = shownHealth;
    return delay;
}

} // namespace eventPanels
