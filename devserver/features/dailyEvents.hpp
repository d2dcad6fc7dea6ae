// What the digging and hunting events share on the server: what they ask before a dig, a search or a blow (a running
// schedule, today's hours and the role's part, with each event's own refusals and order), the damage ranking of an
// enemy whose health the players share, and the places of their rankings and what the one-server ones pay.
#pragma once

#include "devserver/core/context.hpp"
#include "devserver/features/alliances.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "util/russian.hpp"

#include <concepts>
#include <functional>
#include <map>
#include <string_view>

namespace server::dailyEvents {

/// How the answers of one twin are laid out.
enum class Layout { oneServer, crossServer };

struct Refusals {
    /// Without a running schedule, or outside today's hours.
    std::string_view over = "Событие завершено";
    /// To a role that does not take part.
    std::string_view outsider;
    /// Whether the role's part is asked before the hours.
    bool isPartFirst = false;
};

/// Whether the role's office has opened the timed events of one server: the hunt, the dig and the race.
bool hasEventsOffice(const Context& context);

/// The running schedule; refuses with `over` without one.
const ActiveTimeDetail& runningSchedule(const ActiveTimeDetail* schedule, const Refusals& refusals);

/// Refuses unless the schedule runs, it is within today's hours and the role takes part.
void requirePlaying(const Context& context, const ActiveTimeDetail* schedule, const eventPhase::PhaseOptions& phases,
                    const std::function<bool(const Context&)>& takesPart, const Refusals& refusals);

/// A role's part in one round of a dig or a hunt.
struct Seeker {
    Seconds round = 0;
    /// The day whose chances were handed out, the chances left and the clock from which one comes back.
    int chanceDay = -1;
    int chances = 0;
    Seconds chanceClock = 0;
    Amount score = 0;
    Amount points = 0;
    /// The rankings whose rewards it has claimed.
    std::set<int> claimed;
};

/// Hands out the day's chances on a new day, and brings them back one by one while none is left, one every span
/// of the role's office; whether the day was new.
bool followChances(const Context& context, Seeker& seeker, int chancesOfADay, int (*spanOf)(const OfficeRow&));

/// The role's part in the schedule's round, begun afresh in a new one; `onNewDay` clears what lasts a day alone.
template <std::derived_from<Seeker> Part>
Part& followRound(const Context& context, Part& part, const ActiveTimeDetail* schedule, int chancesOfADay,
                  int (*spanOf)(const OfficeRow&), void (*onNewDay)(Part&) = nullptr)
{
    const Seconds round = schedule ? schedule->aStart : 0;
    if (part.round != round) {
        part = {};
        part.round = round;
    }
    if (followChances(context, part, chancesOfADay, spanOf) && onNewDay)
        onNewDay(part);
    return part;
}

/// The players who have struck an enemy, the most damage first; across servers a row names the player's server.
Value damageRows(const Context& context, bool isCross, const std::map<int, Amount>& damage);

/// The players with a score and their scores, the best first.
using Ranked = std::vector<std::pair<const Role*, Amount>>;

/// Of equal scores the lower user id stands first.
void sortRanked(Ranked& rows);
/// The role's place, from 1; 0 unranked.
int placeOf(const Context& context, const Ranked& rows);
/// The place of the role's alliance, from 1; 0 without one or unranked.
int alliancePlace(const Context& context, const std::vector<AllianceTotal>& alliances);
/// A place, or the words for none (`russian::unranked`).
Value placeOrText(int place);

/// The role's score in a one-server ranking, or its alliance's; 0 unranked.
Amount ownScore(const Context& context, const Ranked& players, bool byAlliance);
/// A one-server ranking's answer: [name, 0, score] rows of the players or of their alliances, and under `ownKey` the
/// role's [place, score, name] or its alliance's.
Value localRanking(const Context& context, const Ranked& players, bool byAlliance, std::string_view ownKey);

/// What a place earns in a one-server ranking: the personal band's reward, or the alliance band's for its head or its
/// members; nothing outside the bands.
template <class PersonalBand, class AllianceBand>
Awards bandAwards(const Context& context, bool byAlliance, int place)
{
    const auto holds = [place](const auto& band) { return band.minRank <= place && place <= band.maxRank; };
    if (!byAlliance) {
        for (const PersonalBand& band : context.table<PersonalBand>())
            if (holds(band))
                return band.rewardFormat;
        return {};
    }
    const Alliance* own = allianceOf(context, context.role().userID);
    const bool isHead = own && own->head().userID == context.role().userID;
    for (const AllianceBand& band : context.table<AllianceBand>())
        if (holds(band))
            return isHead ? band.head : band.members;
    return {};
}

} // namespace server::dailyEvents
