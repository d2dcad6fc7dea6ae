/*
 * Judges an event's moment against today's opening and closing, picks the target's picture by the
 * hour, and decides when a reward's dot shows. A dot needs a finished event, a claimable state and
 * a place no lower than the last one paid.
 */
#include "rules/multiActive.hpp"

namespace multiActive {
namespace {

constexpr std::size_t markCount = 4;
const std::vector<HourMark> usualMarks{{9, 1}, {12, 2}, {15, 3}, {18, 4}};

} // namespace

UseWindow useWindow(const ActiveTimeDetail& schedule, Seconds now)
{
    if (now < eventPhase::openingOf(schedule, now))
        return UseWindow::notBegun;
    if (eventPhase::closingOf(schedule, now) < now)
        return UseWindow::closed;
    return UseWindow::allowed;
}

BossStatus bossStatus(const ActiveTimeDetail& schedule, Seconds now)
{
    // At the closing second itself the target is already gone, while useWindow still allows an
    // item.
    return now < eventPhase::closingOf(schedule, now) ? BossStatus::standing : BossStatus::gone;
}

int imageType(const std::vector<HourMark>& timeState, int hour)
{
    // A list of any other length is replaced, which keeps the indexes below within bounds.
    const std::vector<HourMark>& marks = timeState.size() == markCount ? timeState : usualMarks;
    // Tries the latest mark first, so hours must ascend. With the usual marks, hour 13 fails 18
    // and 15 and passes 12, giving 4 - 2 + 1 = 3. The first mark is not compared: anything before
    // the second gives 4.
    for (std::size_t passed = markCount; passed >= 2; --passed)
        if (hour >= marks[passed - 1].hour)
            return static_cast<int>(markCount - passed) + 1;
    return static_cast<int>(markCount);
}

std::optional<int> placeOf(const Value& rank)
{
    if (rank.isNumber()) {
        const int place = rank.int32Or(0);
        return place > 0 ? std::optional(place) : std::nullopt;
    }
    const std::string text = rank.textOr();
    // Nine digits at most always fit an int, so stoi cannot throw for range.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return std::nullopt;
    const int place = std::stoi(text);
    return place > 0 ? std::optional(place) : std::nullopt;
}

int lastPaidPlace(const std::vector<PlaceBand>& bands)
{
    // Takes the bands as sorted, with the lowest places last.
    return bands.empty() ? 0 : bands.back().maxRank;
}

bool isRed(const Standing& standing, int lastPlace, bool isOver)
{
    return isOver && standing.state == ClaimState::claimable && standing.place && *standing.place <= lastPlace;
}

bool getRed(const Standing& personal, int personalLast, const Standing& alliance, int allianceLast, bool isOver)
{
    return isRed(personal, personalLast, isOver) || isRed(alliance, allianceLast, isOver);
}

} // namespace multiActive
