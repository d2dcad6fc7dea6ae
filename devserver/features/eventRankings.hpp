// What the events that rank players and alliances by a score share: the ranked lists, and a place in them.
#pragma once

#include "devserver/features/alliances.hpp"

namespace server {

template <class Who>
struct Scored {
    Who who;
    Amount score = 0;
};

/// From 1; 0 for one who is not ranked.
template <class Who>
int placeOf(const std::vector<Scored<Who>>& ranked, Who who)
{
    const auto found = std::ranges::find(ranked, who, &Scored<Who>::who);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

/// The alliances of the player's server whose members' scores add up to anything, the best first.
template <class ScoreOf>
std::vector<Scored<const Alliance*>> alliancesByMembers(const Context& context, ScoreOf scoreOf)
{
    std::vector<Scored<const Alliance*>> ranked;
    for (const auto& [allianceID, alliance] : alliances(context)) {
        if (alliance.areaType != context.role().areaType)
            continue;
        Amount score = 0;
        for (const AllianceMember& member : alliance.members)
            if (const Role* role = context.findPlayer(member.userID))
                score += std::max<Amount>(scoreOf(*role), 0);
        if (score > 0)
            ranked.push_back({&alliance, score});
    }
    std::ranges::stable_sort(ranked, std::greater{}, &Scored<const Alliance*>::score);
    return ranked;
}

} // namespace server
