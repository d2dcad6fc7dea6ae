// The reward for each of the first seven days on which a role plays. They are claimed in order, while the offer lasts.
#include "rules/commands/sevenDays.hpp"
#include "devserver/core/registry.hpp"
#include "rules/commands/requests.hpp"
#include "rules/sevenDayClaims.hpp"

namespace server {
namespace {

// The state holds two counters, the days reached and the last day claimed, and a reward is due
// while the first is ahead of the second and the offer still runs. The new-day hook moves the
// first counter and claim moves the second. hasDueDay serves both the mansion's flag and claim, so
// the two agree on whether anything is due.
constexpr int lastDay = 7;
constexpr Seconds offerLength = 10 * secondsPerDay;
constexpr int redDotPosition = 31;

struct DayRow {
    static constexpr std::string_view table = "first7day";

    int day = 0;
    Awards reward;

    static DayRow from(const TableRecord& row)
    {
        return {.day = row["day"].int32(), .reward = awardsFrom(row["reward"])};
    }
};

struct Progress {
    int daysReached = 1;
    int lastClaimed = 0;

    SAVED(daysReached, lastClaimed)
};

// Counts from the start of the creation day, not from the moment of creation: a role created five
// hours into day 3 has until the start of day 13.
Seconds endOfOffer(const Role& role)
{
    return role.createTime - role.createTime % secondsPerDay + offerLength;
}

bool hasDueDay(Context& context)
{
    const Progress& progress = context.state<Progress>();
    return context.now() < endOfOffer(context.role()) && progress.lastClaimed < progress.daysReached;
}

void addDays(Request& request, Value& answer)
{
    const Progress& progress = request.state<Progress>();
    answer.set("first7day",
               Value::list(progress.daysReached, Value::listOf(request.table<DayRow>(), [&](const DayRow& row) {
                               // One number is enough to mark the claimed days, because everything
                               // up to lastClaimed counts as taken.
                               return Value::list(row.day, toValue(row.reward),
                                                  row.day <= progress.lastClaimed ? 1 : 0);
                           })));
}

Value claim(Request& request)
{
    Progress& progress = request.state<Progress>();
    const int day = request.integer("days", 1, lastDay);
    require(hasDueDay(request) && sevenDayClaims::isClaimable(day, progress.lastClaimed, progress.daysReached),
            "Награда сейчас недоступна");
    progress.lastClaimed = day;
    return {{"reward", request.grant(request.tables().row<DayRow>(day).reward)}};
}

} // namespace

void registerSevenDays(Registry& registry)
{
    registry.on(sevenDays::claim, claim);
    registry.amend(requests::enterMansion.code, addDays);
    registry.mansionFlag(redDotPosition, hasDueDay);
    // The login answer uses the same key as addDays but another shape: here the creation time and
    // the end of the offer, there the days and their rewards.
    registry.onLogin([](Request& request, Value& answer) {
        answer.set("first7day", Value::list(request.role().createTime, endOfOffer(request.role())));
    });
    registry.onNewDay([](Context& context) {
        int& daysReached = context.state<Progress>().daysReached;
        // Starts at 1 and stops at lastDay, so it stays a valid day of the table however long the
        // role plays.
        daysReached = std::min(daysReached + 1, lastDay);
    });
}

} // namespace server
