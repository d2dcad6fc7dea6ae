// Who is whose in-law, and how close they are.
#include "devserver/features/inLaws.hpp"

#include "devserver/core/registry.hpp"
#include "rules/commands/inLaws.hpp"

namespace server {
namespace inLaws {
namespace {

// Added when a row is shown, never stored in the bond, so it follows the number of marriages by
// itself.
constexpr Amount friendshipPerMarriage = 10;

struct Kin {
    // By the other player's id; each side keeps a bond of its own.
    std::map<int, Bond> bonds;

    SAVED(bonds)
};

// Counts the role's children who are married into that player's family.
Amount marriagesWith(const Role& role, std::int64_t userID)
{
    return std::ranges::count_if(role.childs, [=](const auto& entry) {
        return entry.second.getIsMarriage() && entry.second.family.requestNameID == userID;
    });
}

// A refusal outweighs the clock: a refused visit stays cancelled after its time. Otherwise it
// expires at the very second of `endsAt`.
VisitState stateOf(const Context& context, const Visit& visit)
{
    if (visit.isRefused)
        return VisitState::cancelled;
    return context.now() >= visit.endsAt() ? VisitState::expired : VisitState::waiting;
}

Value enter(Request& request)
{
    Value answer;
    welcomeHome(request, answer);
    answer.set("info", Value::listOf(bonds(request), [&](const auto& bond) { return inLawRow(request, bond.first); }));
    answer.set("child", heirStates(request));
    answer.set("config", Value::list(int{hasGuests(request)}, visitTime, letterCapacity, request.today<Today>().blocks,
                                     dailyBlocks, marriagesForInLaws));
    return answer;
}

/// Each day the simulated in-laws write and send an heir by turns.
void keepInTouch(Context& context)
{
    for (const auto& [userID, bond] : bonds(context)) {
        // The parity of id plus day picks the turn: player 7 gets 7 + 3 = 10 on day 3 and writes,
        // then 11 on day 4 and sends a guest.
        if (context.player(userID).isSimulated())
            ((userID + context.day()) % 2 == 0 ? sendGreeting : sendGuest)(context, userID);
    }
}

/// Beside the father of his son's wife, the veteran has three old friends, so that he meets every kind of host.
void seedVeteran(Context& context)
{
    constexpr Amount friendships[] = {39, 340, 130, 8};
    const auto players = context.players(context.role().areaType);
    // The first player both writes and sends a guest, the next two only send one, and the fourth
    // does neither. `at` throws if the server has fewer than four players.
    for (std::size_t place = 0; place < std::size(friendships); ++place) {
        const int userID = players.at(place)->userID;
        bonds(context)[userID].friendship = friendships[place];
        if (place == 0)
            sendGreeting(context, userID);
        if (place < 3)
            sendGuest(context, userID);
    }
}

} // namespace

// Brings the bonds up to date before returning them: a known player with enough marriages gains
// one, while existing bonds keep their friendship and visits. Nothing is removed here.
std::map<int, Bond>& bonds(const Context& context)
{
    auto& all = context.state<Kin>().bonds;
    for (const auto& [childID, heir] : context.role().childs) {
        const auto userID = static_cast<int>(heir.family.requestNameID);
        if (context.findPlayer(userID) && marriagesWith(context.role(), userID) >= marriagesForInLaws)
            all.try_emplace(userID);
    }
    return all;
}

Bond& bondWith(const Context& context, int userID)
{
    auto& all = bonds(context);
    require(all.contains(userID), "Этот игрок вам не родственник");
    return all.at(userID);
}

// The bond as the other player holds it, found by acting as him. A simulated player has none, so
// callers must expect null.
Bond* otherSide(const Context& context, int userID)
{
    if (context.player(userID).isSimulated())
        return nullptr;
    return &bondWith(context.as(userID), context.role().userID);
}

Value inLawRow(const Context& context, int userID)
{
    const Bond& bond = bondWith(context, userID);
    const Role& player = context.player(userID);
    // With a stored friendship of 39 and two marriages the row shows 39 + 10 * 2 = 59. Without a
    // visit its state and end are fillers, and the later flag of 0 says so.
    return Value::list(userID, player.nickName, context.attributesOf(player).total(), player.alliance.allianceName,
                       player.honorID, player.officeLV, player.figureID,
                       bond.visit ? stateOf(context, *bond.visit) : VisitState::waiting,
                       bond.visit ? bond.visit->endsAt() : 0,
                       bond.friendship + friendshipPerMarriage * marriagesWith(context.role(), userID),
                       int{bond.visit.has_value()}, unreadFrom(context, userID), int{bond.isBlocked});
}

} // namespace inLaws

void registerInLaws(Registry& registry)
{
    registry.open({"isOpenQinJia"});
    registry.on(::inLaws::enter, inLaws::enter);
    registry.onNewDay(inLaws::keepInTouch);
    registry.onSeed(Seed::veteran, inLaws::seedVeteran);
}

} // namespace server
