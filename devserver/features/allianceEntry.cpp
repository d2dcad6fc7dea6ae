// Entering the alliance's screen, founding an alliance, finding one and joining it, and the rankings.
#include "devserver/features/allianceFight.hpp"
#include "devserver/features/allianceParts.hpp"

#include "devserver/core/core.hpp"
#include "rules/allianceRules.hpp"
#include "rules/commands/allianceEntry.hpp"
#include "rules/tables/rows/allianceRow.hpp"

#include <fmt/chrono.h>

namespace server {
namespace {

using allianceRules::maxContactLength;
using allianceRules::maxNameLength;
using allianceRules::maxTextLength;
/// The weekly battle's ranking is kept at this cross-server activity.
constexpr int battleRankActivity = 502;
// Sent as `pending` only when apply leaves the player waiting; the answer to an immediate joining
// has no such field.
constexpr int pendingApplication = 0;

Value exchangeCounts(const Context& context)
{
    const AllianceLife& life = context.state<AllianceLife>();
    // Weeks are whole sevens of the day number: days 14 to 20 are week 2. Counts kept from another
    // week are answered as none, and are left in the state untouched.
    if (life.exchangeWeek != context.day() / 7)
        return Value::list();
    return Value::listOf(life.exchanged, [](const auto& pair) { return Value::list(pair.first, pair.second); });
}

/// The answer that the entry and every joining share: `aBase` and `info` only for a member.
Value entryAnswer(const Context& context)
{
    Value answer{{"base", settings(context)}, {"exchange", exchangeCounts(context)}, {"status", 0}};
    AllianceLife& life = context.state<AllianceLife>();
    if (Alliance* alliance = allianceOf(context, context.role().userID)) {
        answer.set("info", selfInfo(context, *alliance, context.role().userID));
        answer.set("aBase", baseInfo(context, *alliance));
        answer.set("notice", records(context, *alliance));
        // Reads the flag and clears it, so the player is told once. Without an alliance the flag
        // is not touched and waits for the first answer that finds one.
        answer.set("isAssign", std::exchange(life.isAssigned, false) ? 1 : 0);
        standingFollows(context, *alliance, context.role().userID);
    }
    return answer;
}

// Guards founding and both ways of joining. It looks the player up among the alliances, not in the
// standing kept with the role.
void requireFree(const Request& request)
{
    require(!allianceOf(request, request.role().userID), "Вы уже в союзе");
}

void requireNotCooling(const Request& request)
{
    require(!isCooling(request, request.role().userID), "После выхода из союза нельзя сразу вступить в другой");
}

// Strictly below the limit: with a limit of 20, an alliance of 19 has room and one of 20 has not.
bool hasRoom(const Context& context, const Alliance& alliance)
{
    return static_cast<int>(alliance.members.size()) < memberLimit(context, alliance);
}

Value enter(Request& request)
{
    // Only a member's visit is marked; a player without an alliance just gets the shared fields.
    // An alliance found for the player must list that player as a member.
    if (Alliance* alliance = allianceOf(request, request.role().userID))
        required(alliance->member(request.role().userID)).lastEntry = request.now();
    return entryAnswer(request);
}

Value create(Request& request)
{
    // Unlike joining, founding does not ask whether the player has just left another alliance.
    requireFree(request);
    const std::string name = request.text("name", maxNameLength);
    require(!name.empty(), "Недопустимая длина названия союза");
    auto& all = alliances(request);
    // Names are compared exactly, and with the alliances of every server, not just the player's
    // own.
    require(std::ranges::none_of(all, [&](const auto& pair) { return pair.second.name == name; }),
            "Союз с таким названием уже есть");
    // Paid only after the name has passed, so an empty or taken one costs nothing.
    request.pay(Resource::gold, createCost);

    Alliance& alliance = newAlliance(request, request.role().areaType, name);
    alliance.declaration = request.text("declaration", maxTextLength);
    alliance.vx = request.text("vx", maxContactLength);
    alliance.qq = request.text("qq", maxContactLength);
    alliance.isRandom = request.flag("isRandom");
    // The founder is put in directly, at position 1, without going through admit. This must come
    // before the standing is brought up to date and the answer is built, as both look for the
    // member.
    alliance.members.push_back(
        {.userID = request.role().userID, .position = 1, .joinTime = request.now(), .lastEntry = request.now()});
    addRecord(alliance, request, RecordKind::founded, Value::list(request.role().nickName));
    standingFollows(request, alliance, request.role().userID);
    // Whatever the player earned in an earlier alliance does not count in the new one.
    request.role().alliance.contribution = request.role().alliance.contributionAll = 0;
    return entryAnswer(request);
}

// Takes the first alliance of the player's server, in the order they are kept, that has free entry
// and room. If none fits, nothing is refused: the answer simply comes without `info` and `aBase`.
Value joinAtRandom(Request& request)
{
    requireFree(request);
    requireNotCooling(request);
    for (auto& [allianceID, alliance] : alliances(request))
        if (alliance.areaType == request.role().areaType && alliance.isRandom && hasRoom(request, alliance)) {
            admit(request, alliance, request.role().userID);
            // Without stopping here the loop would go on and admit the same player to the next
            // fitting alliance as well.
            break;
        }
    return entryAnswer(request);
}

// Null both for an unknown number and for an alliance of another server, so callers treat the two
// alike.
const Alliance* sameServer(const Request& request, int allianceID)
{
    const auto& all = alliances(request);
    const auto found = all.find(allianceID);
    return found == all.end() || found->second.areaType != request.role().areaType ? nullptr : &found->second;
}

Value search(Request& request)
{
    const Alliance* alliance = sameServer(request, request.integer("allianceID"));
    // Nothing found gives an empty `alliance` and 0, not a refusal.
    const bool hasApplied = alliance && request.state<AllianceLife>().appliedTo.contains(alliance->allianceID);
    return {{"alliance", alliance ? baseInfo(request, *alliance) : Value::list()},
            {"request", Value::list(hasApplied ? 1 : 0)}};
}

Value apply(Request& request)
{
    requireFree(request);
    requireNotCooling(request);
    // The lookup is shared with handlers that only read, hence its const result; the alliance
    // itself lives in the changeable collection that create also adds to.
    Alliance& alliance =
        const_cast<Alliance&>(required(sameServer(request, request.integer("allianceID")), "Такого союза нет"));
    require(hasRoom(request, alliance), "В союзе нет мест");
    // Free entry needs no decision of the head: the player is a member at once and gets the full
    // entry answer.
    if (alliance.isRandom) {
        admit(request, alliance, request.role().userID);
        return entryAnswer(request);
    }
    // Applying twice leaves one entry in the alliance's list.
    if (std::ranges::find(alliance.applicants, request.role().userID) == alliance.applicants.end())
        alliance.applicants.push_back(request.role().userID);
    // The application is kept on both sides: the alliance's list for whoever decides, the player's
    // set for search and ranking to mark. The set may hold several alliances at once.
    request.state<AllianceLife>().appliedTo.insert(alliance.allianceID);
    // A waiting application sends no `info`, and no `aBase` of an alliance that the player is not in.
    return {{"base", settings(request)}, {"info", Value::list()}, {"pending", pendingApplication}};
}

Value noticeAll(Request& request)
{
    const Alliance& alliance = ownAlliance(request);
    // Passing the size asks for every record, where the entry answer leaves the count to the
    // default.
    return {{"aBase", baseInfo(request, alliance)}, {"noticeAll", records(request, alliance, alliance.records.size())}};
}

std::vector<const Alliance*> ranked(const Request& request)
{
    std::vector<std::pair<Amount, const Alliance*>> byInfluence;
    // Influence is worked out once for each alliance, before sorting, rather than again in each
    // comparison.
    for (const auto& [allianceID, alliance] : alliances(request))
        if (alliance.areaType == request.role().areaType)
            byInfluence.emplace_back(influenceOf(request, alliance), &alliance);
    // Equal influence is settled by the lower number, so the places do not shift between requests:
    // 1000 for alliance 9 and 900 for both 7 and 3 gives the order 9, 3, 7.
    std::ranges::sort(byInfluence, [](const auto& one, const auto& other) {
        return one.first != other.first ? one.first > other.first : one.second->allianceID < other.second->allianceID;
    });
    std::vector<const Alliance*> order;
    for (const auto& [influence, alliance] : byInfluence)
        order.push_back(alliance);
    return order;
}

Value ranking(Request& request)
{
    Value rows = Value::list();
    int ownPlace = 0;
    for (const Alliance* alliance : ranked(request)) {
        const Role& head = request.player(alliance->head().userID);
        rows.push(Value::list(alliance->name, influenceOf(request, *alliance), alliance->lv, alliance->allianceID, 0,
                              head.nickName, static_cast<int>(alliance->members.size())));
        // The row has just been added, so the size is the place counted from 1. It stays 0 for a
        // player whose alliance is not in the list.
        if (alliance->allianceID == request.role().alliance.allianceID)
            ownPlace = static_cast<int>(rows.items().size());
    }
    Value answer{{"alliance", std::move(rows)},
                 {"rank", Value::list(ownPlace)},
                 {"request", Value::listOf(request.state<AllianceLife>().appliedTo)}};
    if (const Alliance* own = allianceOf(request, request.role().userID))
        answer.set("aBase", baseInfo(request, *own));
    return answer;
}

Value detail(Request& request)
{
    const int asked = request.integer("allianceID");
    // Number 0 asks for the player's own alliance; any other is looked up on the player's server
    // only.
    const Alliance* alliance = asked == 0 ? allianceOf(request, request.role().userID) : sameServer(request, asked);
    if (!alliance)
        return {{"alliance", Value::list()}, {"member", Value::list()}};
    Value members = Value::listOf(alliance->members, [&](const AllianceMember& member) {
        return Value::list(member.userID, request.player(member.userID).nickName, member.position);
    });
    return {{"alliance", baseInfo(request, *alliance)}, {"member", std::move(members)}};
}

Value battleRanking(Request& request)
{
    std::vector<std::pair<Amount, const Alliance*>> byPoints;
    // Unlike the influence ranking, this one spans the servers that take part, so each row begins
    // with its server's number.
    for (const auto& [allianceID, alliance] : alliances(request))
        if (allianceFight::takesPart(alliance.areaType))
            byPoints.emplace_back(allianceFightPoints(request, alliance), &alliance);
    std::ranges::sort(byPoints, std::greater{}, &std::pair<Amount, const Alliance*>::first);
    Value rows = Value::list();
    Value own = Value::list();
    for (const auto& [points, alliance] : byPoints) {
        rows.push(Value::list(alliance->areaType, alliance->name, alliance->allianceID, points));
        // The own place follows the number sent in the request, not the player's membership, and
        // stays an empty list when that alliance is not ranked.
        if (alliance->allianceID == request.integer("allianceID"))
            own = Value::list(static_cast<int>(rows.items().size()), points);
    }
    return {{"rank", std::move(rows)}, {"myRank", std::move(own)}};
}

std::string noticeDate(Seconds time)
{
    // Game time counts from gameEpoch, so adding it gives the system's time. It is written in UTC,
    // whatever zone the machine is set to.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time + gameEpoch)));
}

// The dates are worked out anew at each login, from a day before it to thirty days after, so the
// banner has always begun and never runs out for a player who keeps logging in.
void addLoginFields(Request& request, Value& answer)
{
    // The banner of the screen without an alliance, for a month about the login.
    answer.set("allianceNotice",
               Value::list(noticeDate(request.now() - secondsPerDay), noticeDate(request.now() + 30 * secondsPerDay),
                           "Союзы набирают новых участников: вступайте, стройте и бейте боссов вместе!"));
    if (allianceFight::takesPart(request.role().areaType))
        answer.slot("crossUrl").push(Value::list(battleRankActivity, request.baseUrl() + "/cross"));
}

} // namespace

void registerAllianceEntry(Registry& registry)
{
    onAlliance(registry, allianceEntry::enter, enter);
    onAlliance(registry, allianceEntry::create, create);
    onAlliance(registry, allianceEntry::joinAtRandom, joinAtRandom);
    onAlliance(registry, allianceEntry::search, search);
    onAlliance(registry, allianceEntry::apply, apply);
    onAlliance(registry, allianceEntry::noticeAll, noticeAll);
    onAlliance(registry, allianceEntry::ranking, ranking);
    onAlliance(registry, allianceEntry::detail, detail);
    registry.on(allianceEntry::battleRanking, battleRanking);
    // The own alliance's points in the battle's ranking; none while it is not in it.
    registry.figure("allianceBattlePoints", [](const Context& context, const Arguments&) -> std::optional<Amount> {
        // No figure at all is different from zero points: an alliance in the battle that has
        // scored nothing still gives a number.
        const Alliance* own = allianceOf(context, context.role().userID);
        if (!own || !allianceFight::takesPart(own->areaType))
            return std::nullopt;
        return allianceFightPoints(context, *own);
    });
    registry.onLogin(addLoginFields);
}

} // namespace server
