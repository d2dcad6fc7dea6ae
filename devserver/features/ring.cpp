// The arena: two sides, one adviser or wife each, and supporters from servers 1, 2, 3 and 5 who back a side with
// their own character of that name. A side's total is what its supporters' characters measure now; when the contest
// ends the greater side wins, its supporters are paid by place, and every supporter is paid by side.
#include "rules/commands/ring.hpp"
#include "devserver/core/registry.hpp"
#include "rules/ringRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

#include <numeric>

namespace server {
namespace {

using namespace ring;

/// How many simulated players of each server back a side.
constexpr int simulatedPerServer = 7;
// The numbers arrive as `rewardType` and are kept in `Backing::claimed`. Each kind can be claimed
// once in a round.
enum class Claim { side = 1, personal = 2 };

/// The role's part in one round of one arena.
struct Backing {
    /// The round's `aStart`.
    Seconds round = 0;
    // 1 or 2 for the side backed, 0 for none yet. `dispatch` sets it, and it then holds for the
    // round.
    int team = 0;
    std::set<int> claimed;

    SAVED(round, team, claimed)
};

// Keyed by the arena's type, so a role can back a side in the advisers' arena and in the wives' at
// the same time.
struct Backings {
    std::map<int, Backing> byType;

    SAVED(byType)
};

// Built anew for each request from the role's present character and never saved. `role` must be
// the context's own object, since `placeOf` finds a supporter by that address.
struct Supporter {
    const Role* role = nullptr;
    Amount value = 0;
    /// The outfit that the character wears, and its end; 0 for never.
    int skinID = 0;
    Seconds expiry = 0;
    /// Of an adviser.
    int honorID = 1;
};

struct Side {
    std::vector<Supporter> supporters;

    // The sum starts from `Amount{0}`, as `accumulate` adds in the type of its start value; a
    // plain 0 would add in `int`.
    Amount total() const
    {
        return std::accumulate(supporters.begin(), supporters.end(), Amount{0},
                               [](Amount sum, const Supporter& it) { return sum + it.value; });
    }
};

// Takes every team other than 1 as the second, so callers must rule out 0 first.
int characterOf(const InitRingRow& config, int team)
{
    return team == 1 ? config.id1 : config.id2;
}

const InitRingRow& configOf(const Context& context, int activeType)
{
    const auto* config = context.tables().find<InitRingRow>(activeType);
    refuseUnless(config != nullptr, "Такого события нет");
    return *config;
}

ActiveTimeDetail scheduleOf(const Context& context, int activeType)
{
    const auto schedule = ring::scheduleOf(context.tables(), activeType);
    refuseUnless(schedule.has_value(), "Такого события нет");
    return *schedule;
}

/// The role's backing in the present round; none before it has backed a side in it.
Backing& backingOf(const Context& context, const Role& role, int activeType)
{
    // Reads the state of `role`, who need not be the one making the request, and creates an empty
    // entry at the first look. The result refers to the stored entry, so what `dispatch` and
    // `claim` write to it is kept.
    Backing& backing = context.as(role.userID).state<Backings>().byType[activeType];
    const Seconds round = scheduleOf(context, activeType).aStart;
    // A different start means a new round, and the whole backing is replaced: the team goes back
    // to 0 and the claims are emptied. Whoever reads the state without this function may see the
    // last round's team.
    if (backing.round != round)
        backing = {.round = round};
    return backing;
}

/// A simulated player backs the same side for a whole round, or none.
int simulatedTeam(const Role& role, const ActiveTimeDetail& schedule)
{
    // Depends only on the user id, the day of the start and the arena, so nothing has to be saved.
    // With user 1000, a start on day 20 and arena 1 it is 131000 + 140 + 1 = 131141: the remainder
    // by 5 is 1 and by 2 is 1, so team 2. User 1004 gives 131665, which divides by 5, and backs
    // nobody.
    const Amount mix = Amount{role.userID} * 131 + schedule.aStart / 86400 * 7 + schedule.smallType;
    return mix % 5 == 0 ? 0 : static_cast<int>(mix % 2) + 1;
}

// Simulated players never go through `dispatch`, so their side is worked out; for the others the
// saved backing counts.
int teamOf(const Context& context, const Role& role, const ActiveTimeDetail& schedule)
{
    return role.isSimulated() ? simulatedTeam(role, schedule) : backingOf(context, role, schedule.smallType).team;
}

Seconds expiryOf(const Wardrobe& wardrobe)
{
    // An outfit that is worn but has no entry among the skins counts as one without an end.
    const auto worn = wardrobe.skins.find(wardrobe.skinID);
    return worn == wardrobe.skins.end() ? 0 : worn->second.expiry;
}

/// What the role's character of that id measures; nothing when it has none.
std::optional<Supporter> measure(const Context& context, const Role& role, int activeType, int characterID)
{
    // The arena decides where the id is looked up and what is measured: a servant's total
    // attributes or a wife's favour.
    if (activeType == advisers) {
        const auto servant = role.servants.find(characterID);
        if (servant != role.servants.end())
            return Supporter{.role = &role,
                             .value = ServantStats(context.tables(), role).getTotalAttr(servant->second),
                             .skinID = servant->second.skinID,
                             .expiry = expiryOf(servant->second),
                             .honorID = servant->second.honorID};
        // A real player without the character gives nothing. A simulated one gets an estimate
        // instead, so he can back either side whatever servants he has.
        if (!role.isSimulated())
            return std::nullopt;
        // A simulated player's adviser has grown with his office.
        return Supporter{.role = &role, .value = Amount{role.officeLV} * 4200 + role.userID % 97 * 130};
    }
    const auto wife = role.wives.find(characterID);
    if (wife != role.wives.end())
        return Supporter{.role = &role,
                         .value = wife->second.favor,
                         .skinID = wife->second.skinID,
                         .expiry = expiryOf(wife->second)};
    if (!role.isSimulated())
        return std::nullopt;
    // With office level 5 and user id 100 this is 450 + 47 * 11 = 967. The part from the id keeps
    // players of the same office from all measuring the same.
    return Supporter{.role = &role, .value = Amount{role.officeLV} * 90 + role.userID % 53 * 11};
}

// Gathers both sides afresh from all servers of the arena at each call. Places, totals and the
// winner all come from this result, so a handler should call it once and take everything from the
// same pair.
std::pair<Side, Side> sidesOf(const Context& context, const ActiveTimeDetail& schedule)
{
    const int activeType = schedule.smallType;
    const InitRingRow& config = configOf(context, activeType);
    std::pair<Side, Side> sides;
    const auto* servers = context.tables().find<MultiAreaConfigRow>(activeType);
    // The conditional yields a temporary vector, which the loop keeps alive until it ends. An
    // arena without a row of servers has two empty sides.
    for (const int areaType : servers ? servers->areaList : std::vector<int>()) {
        int simulated = 0;
        for (const Role* role : context.players(areaType)) {
            // The order of the conditions matters: real players are never counted or skipped. A
            // simulated player uses up one of the seven places even if he then turns out to back
            // nobody, so a server can bring fewer than seven.
            if (role->isSimulated() && ++simulated > simulatedPerServer)
                continue;
            const int team = teamOf(context, *role, schedule);
            if (team == 0)
                continue;
            // A role that backed a side but no longer has the character is left out, and so has no
            // place.
            if (auto supporter = measure(context, *role, activeType, characterOf(config, team)))
                (team == 1 ? sides.first : sides.second).supporters.push_back(*supporter);
        }
    }
    // The greatest value comes first, and of equal values the lower user id. No two supporters
    // compare equal, so places do not change between requests while the values stay the same.
    for (Side* side : {&sides.first, &sides.second})
        std::ranges::sort(side->supporters, {},
                          [](const Supporter& it) { return std::pair(-it.value, it.role->userID); });
    return sides;
}

/// 0 until the contest has ended.
int winnerOf(const Context& context, const ActiveTimeDetail& schedule, const std::pair<Side, Side>& sides)
{
    if (context.now() < schedule.aEnd)
        return 0;
    // An equal total, two empty sides included, goes to the first side.
    return sides.first.total() >= sides.second.total() ? 1 : 2;
}

// As with `characterOf`, a team of 0 would give the second side, so callers check for it first.
const Side& sideOf(const std::pair<Side, Side>& sides, int team)
{
    return team == 1 ? sides.first : sides.second;
}

/// From 1; 0 when the role is not among the side's supporters.
int placeOf(const Side& side, const Role& role)
{
    const auto found = std::ranges::find(side.supporters, &role, &Supporter::role);
    return found == side.supporters.end() ? 0 : static_cast<int>(found - side.supporters.begin()) + 1;
}

Value rowOf(const Supporter& supporter, int activeType)
{
    const Role& role = *supporter.role;
    // Only advisers have a title to show; for wives the field is sent as 0, whatever the default
    // in `Supporter` is.
    const int honorID = activeType == advisers ? supporter.honorID : 0;
    return Value::list(role.areaType, role.nickName, honorID, supporter.value, role.userID,
                       Value::list(supporter.skinID, supporter.expiry));
}

Value listOf(const Side& side, int activeType)
{
    return Value::listOf(side.supporters, [=](const Supporter& it) { return rowOf(it, activeType); });
}

struct Arena {
    int activeType = 0;
    ActiveTimeDetail schedule;
};

/// Checks the request's arena and area.
Arena arenaOf(const Request& request)
{
    const int activeType = request.integer("rankType", advisers, wives);
    refuseUnless(activeType == advisers || activeType == wives, "Такого события нет");
    const ActiveTimeDetail schedule = scheduleOf(request, activeType);
    // The time in which the arena is shown, both ends included. Backing and claiming have narrower
    // times of their own, which `dispatch` and `claim` check after this.
    refuseUnless(schedule.shownFrom <= request.now() && request.now() <= schedule.shownUntil,
                 "Событие уже закончилось");
    // The area is optional, but if it is sent it must be the one set for this arena.
    if (request["areaID"].isPresent())
        refuseUnless(request.integer("areaID") == configOf(request, activeType).AreaID, badRequest);
    return {activeType, schedule};
}

Value enter(Request& request)
{
    const int openType = request.integer("rankType", advisers, wives);
    Value claims = Value::list();
    std::string addresses;
    for (const int activeType : {advisers, wives}) {
        // An arena without a schedule is skipped, as `backingOf` would refuse the whole request
        // for it.
        if (!ring::scheduleOf(request.tables(), activeType))
            continue;
        const Backing& backing = backingOf(request, request.role(), activeType);
        const auto flag = [&backing](Claim kind) { return backing.claimed.contains(static_cast<int>(kind)) ? 1 : 0; };
        claims.push(Value::list(activeType, Value::list(flag(Claim::side), flag(Claim::personal))));
        // Both arenas go into one string, each as its type, a comma, its address and a semicolon.
        addresses +=
            std::to_string(activeType) + "," + request.baseUrl() + "/crossRing/" + std::to_string(activeType) + ";";
    }
    // The loop passes over a missing arena in silence, so the one the player wants to open is
    // checked by itself.
    refuseUnless(ring::scheduleOf(request.tables(), openType).has_value(), "Такого события нет");
    return {{"rankInfo", std::move(claims)}, {"info", Value::list(addresses)}};
}

Value main(Request& request)
{
    const Arena arena = arenaOf(request);
    const auto sides = sidesOf(request, arena.schedule);
    const int team = backingOf(request, request.role(), arena.activeType).team;
    // Team 0 must not reach `sideOf`. A place of 0, from no team or from a character that is gone,
    // is sent as an empty string.
    const int place = team == 0 ? 0 : placeOf(sideOf(sides, team), request.role());
    return {
        {"info", Value::list(team, winnerOf(request, arena.schedule, sides), place > 0 ? Value(place) : Value(""))}};
}

Value contest(Request& request)
{
    const Arena arena = arenaOf(request);
    const auto sides = sidesOf(request, arena.schedule);
    const int team = backingOf(request, request.role(), arena.activeType).team;
    // Measured straight from the role and not looked up among the supporters. It stays 0 when no
    // side is backed or the character is missing.
    Amount value = 0;
    if (team != 0)
        if (const auto own = measure(request, request.role(), arena.activeType,
                                     characterOf(configOf(request, arena.activeType), team)))
            value = own->value;
    return {{"Team1", Value::list(listOf(sides.first, arena.activeType))},
            {"Team2", Value::list(listOf(sides.second, arena.activeType))},
            {"MyInfo", Value::list(value)}};
}

Value finalRank(Request& request)
{
    const Arena arena = arenaOf(request);
    const auto sides = sidesOf(request, arena.schedule);
    const auto result = [&](const Side& side) {
        return Value::list(side.total(), std::ssize(side.supporters), listOf(side, arena.activeType));
    };
    const int team = backingOf(request, request.role(), arena.activeType).team;
    const int place = team == 0 ? 0 : placeOf(sideOf(sides, team), request.role());
    Amount value = 0;
    // Places count from 1 and the vector from 0, so place 3 reads element 2. Without a place the
    // value stays 0.
    if (place > 0)
        value = sideOf(sides, team).supporters[static_cast<std::size_t>(place) - 1].value;
    return {{"Team1", result(sides.first)},
            {"Team2", result(sides.second)},
            {"MyInfo", Value::list(place > 0 ? Value(place) : Value(""), value)}};
}

void dispatch(Request& request)
{
    const Arena arena = arenaOf(request);
    const int team = request.integer("teamID", 1, 2);
    // `arenaOf` also lets requests in before the start and after the end while the arena is shown;
    // a side can be backed only while the contest is running.
    refuseUnless(getTimeStatus(arena.schedule, request.now()).phase == Phase::running, "Состязание сейчас не идёт");
    Backing& backing = backingOf(request, request.role(), arena.activeType);
    refuseUnless(backing.team == 0, "Вы уже поддержали отряд");
    const InitRingRow& config = configOf(request, arena.activeType);
    const int characterID = characterOf(config, team);
    const Role& role = request.role();
    // The character must be owned, not be in exile, and have reached `officeLimit`. That limit is
    // compared with the title of an adviser but with the place of a wife.
    if (arena.activeType == advisers) {
        const auto servant = role.servants.find(characterID);
        refuseUnless(servant != role.servants.end(), "Этот советник ещё не открыт");
        refuseUnless(!role.exileServants.contains(characterID), "Советник уже сослан");
        refuseUnless(servant->second.honorID >= config.officeLimit, "У советника слишком низкий титул");
    } else {
        const auto wife = role.wives.find(characterID);
        refuseUnless(wife != role.wives.end(), "Эта красавица ещё не открыта");
        refuseUnless(!role.exileWifes.contains(characterID), "Красавица уже отправлена в прачечную");
        refuseUnless(wife->second.place >= config.officeLimit, "У красавицы слишком низкое положение");
    }
    // Written only after every check, so a refusal leaves the role free to choose again. `backing`
    // refers to the stored state, and this line is all it takes to join.
    backing.team = team;
}

/// Outfit items are listed apart from the rest.
Value claimAnswer(Request& request, const Awards& awards)
{
    // Granted in two calls so that each answer holds only its own kind; an award goes into exactly
    // one of the two lists.
    Awards plain, outfits;
    for (const AwardEntry& award : awards)
        (award.kind == AwardKind::outfit ? outfits : plain).push_back(award);
    Value reward = request.grant(plain);
    Value rewardSkin = request.grant(outfits);
    return {{"reward", std::move(reward)}, {"rewardSkin", std::move(rewardSkin)}};
}

Value claim(Request& request)
{
    const Arena arena = arenaOf(request);
    const auto kind = request.choice("rewardType", Claim::side, Claim::personal);
    const Seconds now = request.now();
    // The results need `computeTime` after the end, and the moment itself is still too early: with
    // an end at 1000 and 300 to compute, 1300 is refused and 1301 passes. By then `winnerOf` no
    // longer gives 0.
    refuseUnless(arena.schedule.aEnd + arena.schedule.computeTime < now, "Итоги ещё не подведены");
    Backing& backing = backingOf(request, request.role(), arena.activeType);
    refuseUnless(!backing.claimed.contains(static_cast<int>(kind)), "Награда уже получена");
    refuseUnless(backing.team != 0, "Вы не поддержали ни один отряд");
    const auto sides = sidesOf(request, arena.schedule);
    const int winner = winnerOf(request, arena.schedule, sides);
    const int areaID = configOf(request, arena.activeType).AreaID;
    Awards awards;
    if (kind == Claim::personal) {
        // The personal reward goes to the winning side only, so from here on the role's team and
        // `winner` are the same.
        refuseUnless(backing.team == winner, "Награда только для победившего отряда");
        const auto* bands = request.tables().find<PerRingAwardRow>(areaID);
        const RingBand* band =
            bands ? bandOf(bands->rankDetail, placeOf(sideOf(sides, winner), request.role())) : nullptr;
        refuseUnless(band != nullptr, "Ваше место не получает награды");
        awards = personalRewardOf(*band, winner);
    } else {
        const auto* sideAwards = request.tables().find<AliRingAwardRow>(areaID);
        // Row 0 is for the winning side and row 1 for the other. A table with one row therefore
        // pays only the winners.
        const std::size_t row = backing.team == winner ? 0 : 1;
        refuseUnless(sideAwards && row < sideAwards->rankDetail.size(), "Награды нет");
        awards = sideAwards->rankDetail[row].award;
    }
    // Marked once the awards are known, so a claim refused for want of a band or a row can be made
    // again.
    backing.claimed.insert(static_cast<int>(kind));
    return claimAnswer(request, awards);
}

} // namespace

void registerRing(Registry& registry)
{
    registry.open({"isOpenServantRing", "isOpenWifeRing"});
    registry.on(ring::enter, enter);
    registry.on(ring::dispatch, dispatch);
    // `main` is simply the handler that shows one arena; `enter` before it answers for both arenas
    // together.
    registry.on(ring::enterArena, main);
    registry.on(ring::contest, contest);
    registry.on(ring::finalRank, finalRank);
    registry.on(ring::claim, claim);
}

} // namespace server
