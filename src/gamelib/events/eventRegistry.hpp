// What the hubs ask about the timed events, and what they hand to their screens. Each feature leaves its answers here
// when it is registered; an event that nobody answers for is closed. An answer may use the tables, the player record
// and the clock, and no request.
//
//     eventRegistry().add(Event::enemyHunt, {.isOpen = [] { return isHuntShown(); }});
#pragma once

#include "net/gFileCache.hpp"

/// The recruitment families and the arena's contests are told apart by the `openType` of their queries.
enum class Event {
    rechargeAwards,
    rankEvents,
    allianceRankEvents,
    recruiting,
    limitedGoals,
    crossRankEvents,
    specialFunds,
    enemyHunt,
    tomb,
    horseRace,
    arena,
    crossEnemyHunt,
    crossTomb,
    eliminationTribunal,
    allianceWar,
};

/// The scene parameters of the recruitment and arena screens.
struct EventParams {
    int openType = 0;
};

/// The scene parameters of "active.multiActiveView".
struct UniversalEventParams {
    int activeID = 0;
    Value enterData;
};

struct EventQueries {
    /// Takes the `openType`, or nothing.
    struct Query : std::function<bool(int)> {
        using function::function;
        template <std::predicate Plain>
        Query(Plain plain) : function([plain](int) { return plain(); })
        {
        }
    };

    Query isOpen;
    /// The event's own share in its red dot. Recruitment: an adviser can be unlocked now. The horse race: its settling
    /// is over. The other events' dots follow the mansion's flags and the date marks alone.
    Query isRed;
};

struct VipGiftQueries {
    static constexpr int firstRechargeGift = -1;

    /// `firstRechargeGift`, the lowest VIP level from 2 whose gift is unclaimed, or 0 when there is nothing to offer.
    std::function<int()> isOpenVipIcon;
    /// Whether that level's gift is unclaimed.
    std::function<bool(int vipLV)> getVipAward;
};

struct UniversalEvent {
    std::string name;
    /// Its id is the event's.
    RemoteAsset pack;
};

struct UniversalEventQueries {
    std::function<std::vector<UniversalEvent>()> getAllOpenActive;
    std::function<bool(int activeID)> getIsOpen;
    /// Sends the entry request, and calls back with its answer.
    Callback<int /*activeID*/, Callback<const Value&>> reqPowerfulEnter;
};

class EventRegistry : public Service<EventRegistry> {
public:
    void add(Event event, EventQueries answers) { queries[event] = std::move(answers); }
    bool isOpen(Event event, int openType = 0) const { return ask(event, &EventQueries::isOpen, openType); }
    bool isRed(Event event, int openType = 0) const { return ask(event, &EventQueries::isRed, openType); }

    // Each is filled as a whole, or not at all.
    std::optional<VipGiftQueries> vipGifts;
    std::optional<UniversalEventQueries> universalEvents;

private:
    bool ask(Event event, EventQueries::Query EventQueries::* query, int openType) const
    {
        const auto found = queries.find(event);
        return found != queries.end() && found->second.*query && (found->second.*query)(openType);
    }

    std::map<Event, EventQueries> queries;
};

inline EventRegistry& eventRegistry()
{
    return EventRegistry::instance();
}
