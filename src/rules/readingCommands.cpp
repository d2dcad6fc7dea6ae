/*
 * Sorts wire commands into those that may be sent twice and those that may not. The command
 * definitions come from the included headers, one per feature, and a constant table gathers the
 * reading ones. A single lookup compares a code with that table and answers yes or no. Nothing
 * here sends a command or keeps state, so the answer for a code is the same throughout a run.
 */
#include "rules/readingCommands.hpp"

#include "rules/commands/academy.hpp"
#include "rules/commands/achievements.hpp"
#include "rules/commands/affairs.hpp"
#include "rules/commands/allianceAdmin.hpp"
#include "rules/commands/allianceBosses.hpp"
#include "rules/commands/allianceEntry.hpp"
#include "rules/commands/allianceRecharge.hpp"
#include "rules/commands/bag.hpp"
#include "rules/commands/banquets.hpp"
#include "rules/commands/cabinet.hpp"
#include "rules/commands/campaign.hpp"
#include "rules/commands/collection.hpp"
#include "rules/commands/college.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/commands/dailyWaves.hpp"
#include "rules/commands/funds.hpp"
#include "rules/commands/horseRace.hpp"
#include "rules/commands/inLaws.hpp"
#include "rules/commands/landmarks.hpp"
#include "rules/commands/limitedGoals.hpp"
#include "rules/commands/mail.hpp"
#include "rules/commands/matchmaker.hpp"
#include "rules/commands/missions.hpp"
#include "rules/commands/multiActive.hpp"
#include "rules/commands/outfitHall.hpp"
#include "rules/commands/outings.hpp"
#include "rules/commands/palace.hpp"
#include "rules/commands/prison.hpp"
#include "rules/commands/raid.hpp"
#include "rules/commands/rankEvents.hpp"
#include "rules/commands/rankings.hpp"
#include "rules/commands/rechargeAwards.hpp"
#include "rules/commands/requests.hpp"
#include "rules/commands/ring.hpp"
#include "rules/commands/roleEntry.hpp"
#include "rules/commands/servants.hpp"
#include "rules/commands/shop.hpp"
#include "rules/commands/states.hpp"
#include "rules/commands/welfare.hpp"
#include "rules/commands/wives.hpp"

#include <algorithm>

namespace commandFields {
namespace {

// Membership is a promise that a second sending does no harm, so a command belongs here only if
// the server may carry it out twice without a second effect. Leaving one out is the cautious side:
// it is then treated as one that may have acted, and is not repeated on the strength of this
// table. The entries stand in alphabetical order by feature and then by name, which helps to spot
// a gap or a duplicate, but the lookup relies on neither order nor uniqueness.
constexpr WireCommand reads[] = {
    academy::enter,
    academy::enterRoom,
    achievements::list,
    affairs::enter,
    allianceAdmin::candidates,
    allianceAdmin::members,
    allianceBosses::damageRanking,
    allianceEntry::detail,
    allianceEntry::enter,
    allianceEntry::ranking,
    allianceEntry::search,
    allianceRecharge::receivers,
    bag::enter,
    banquets::enter,
    banquets::messages,
    banquets::ranking,
    cabinet::enter,
    cabinet::ranking,
    campaign::enter,
    collection::enter,
    college::enter,
    crossRank::enterHub,
    dailyWaves::enterExpedition,
    dailyWaves::enterTrade,
    dailyWaves::listCostsExpedition,
    dailyWaves::listCostsTrade,
    funds::listBought,
    horseRace::applicants,
    horseRace::awardList,
    horseRace::enter,
    horseRace::find,
    horseRace::rankList,
    inLaws::conversation,
    inLaws::enter,
    inLaws::listGuests,
    landmarks::contributions,
    landmarks::enter,
    limitedGoals::enter,
    limitedGoals::ranking,
    mail::enter,
    matchmaker::enter,
    matchmaker::listRecords,
    matchmaker::lookMarry,
    matchmaker::showBoard,
    missions::enter,
    multiActive::enter,
    multiActive::myStates,
    multiActive::rankList,
    outfitHall::enter,
    outfitHall::ranking,
    outings::enter,
    palace::enter,
    palace::listComments,
    palace::popularityList,
    prison::enter,
    raid::damageRanking,
    raid::enter,
    raid::ranking,
    rankEvents::allianceMembers,
    rankEvents::allianceRanking,
    rankEvents::enter,
    rankEvents::personalRanking,
    rankings::enterCross,
    rankings::enterLocal,
    rankings::localServant,
    rankings::servantRank,
    rechargeAwards::enter,
    requests::enterMansion,
    requests::listHeirs,
    requests::showCard,
    requests::showCardAcrossServers,
    ring::enter,
    roleEntry::enterServer,
    roleEntry::readServerTime,
    roleEntry::roleLogin,
    servants::enter,
    shop::enter,
    states::lookAffair,
    states::manifestos,
    states::stateList,
    welfare::enter,
    wives::enter,
};

} // namespace

// An unknown or empty code needs no special handling by the caller: whatever equals no entry's
// code counts as a command that may have acted.
bool onlyReads(std::string_view code)
{
    // The whole code has to match, so one that carries a suffix such as `_RC` is not covered by an
    // entry without it. The scan is linear and stops at the first match, which suits a table this
    // short.
    return std::ranges::any_of(reads, [code](const WireCommand& command) { return command.code == code; });
}

} // namespace commandFields
