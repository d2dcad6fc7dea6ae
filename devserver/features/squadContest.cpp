// The squad contests of the capital's institutes: squads of players from servers 1, 2, 3 and 5, formed in the first
// day and ranked by what their members gain at the institute's points. Simulated players form squads of their own,
// apply to the player's and gain by the hour.
#include "rules/squadContest.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/capital.hpp"
#include "rules/commands/squadContest.hpp"
#include "rules/tables/rows/capitalRows.hpp"

namespace server::squads {
namespace {

using squadContest::Phase;

// Each contest type has its own squads in the world state, and contestOf starts them afresh when
// the schedule shows a new round. While squads are forming, players create, join, leave and
// dissolve them; later the rankings are worked out on request from the members' gains, and claim
// pays by place. Points are not stored in the squads: pointsOf derives them each time it is asked.
// Handlers work on references into the contest's vector of squads, so adding or removing a squad
// ends the use of those taken before.
constexpr int crossServerGroup = 9;
constexpr int simulatedSquads = 8;
/// What a simulated member gains an hour of the contest, at most.
constexpr Amount hourlyGain = 40;
constexpr int applicantsOnCreation = 2;
constexpr std::size_t leadingRows = 5;

// The leader is also one of the members, both in squads that players create and in simulated ones,
// and leave and kick keep it so. A player in applicants may have joined another squad since, which
// is why accept looks again.
struct Squad {
    int leaderID = 0;
    int leaderArea = 0;
    std::string name;
    bool isPublic = true;
    std::vector<int> members;
    std::vector<int> applicants;
    /// Orders squads of equal influence: the older first.
    int order = 0;

    SAVED(leaderID, leaderArea, name, isPublic, members, applicants, order)
};

// Reached through contestOf, which compares round with the schedule. The initial -1 differs from a
// real start time, so the first use fills the contest.
struct Contest {
    /// The start of the round that the squads belong to; a new round starts afresh.
    Seconds round = -1;
    std::vector<Squad> squads;
    int nextOrder = 1;
    // Both sets hold user IDs, so each member collects the squad's reward for himself. They empty
    // with the rest when a round starts.
    std::set<int> personalClaims, squadClaims;

    SAVED(round, squads, nextOrder, personalClaims, squadClaims)
};

// Kept in the world and not in a role, so all players see the same squads. The key is the contest
// type.
struct Contests {
    std::map<int, Contest> byType;

    SAVED(byType)
};

// A missing group and a type missing from the group end in the same refusal, so callers get a
// detail that exists.
const ActiveTimeDetail& scheduleOf(const Context& context, int type)
{
    const ActiveTimeRow* group = context.table<ActiveTimeRow>().find(crossServerGroup);
    const ActiveTimeDetail* detail = group ? group->find(type) : nullptr;
    require(detail != nullptr, "Событие закрыто");
    return *detail;
}

const BattleRankConfigRow& configOf(const Context& context, int type)
{
    return context.table<BattleRankConfigRow>().at(type);
}

Phase phaseOf(const Context& context, int type)
{
    return squadContest::phaseOf(scheduleOf(context, type), configOf(context, type).teamTime, context.now());
}

std::vector<const Role*> simulated(const Context& context)
{
    std::vector<const Role*> found;
    for (const int area : capital::servers)
        for (const Role* player : context.players(area))
            if (player->isSimulated())
                found.push_back(player);
    // Sorting by ID makes the choice of bots independent of the order in which the servers list
    // their players.
    std::ranges::sort(found, {}, &Role::userID);
    return found;
}

// The change of round happens here, on the first request that touches the contest, and needs no
// timer. Handlers should reach the squads through this function, or they could see those of the
// last round.
Contest& contestOf(const Context& context, int type)
{
    Contest& contest = context.world<Contests>().byType[type];
    const ActiveTimeDetail& schedule = scheduleOf(context, type);
    if (contest.round == schedule.aStart)
        return contest;
    // The assignment drops the old squads and claims and sets nextOrder back to 1.
    contest = {.round = schedule.aStart};
    const auto bots = simulated(context);
    const int limit = configOf(context, type).limitNum;
    // Without simulated players no squads are made, which also keeps the modulus below from
    // dividing by zero.
    for (int i = 0; i < simulatedSquads && !bots.empty(); ++i) {
        // Names count from 1 and every other squad is public, starting with the first. Simulated
        // squads take their order numbers before any player's, so with eight of them the first
        // player's squad gets 9.
        Squad squad{.name = fmt::format("Отряд {}", i + 1), .isPublic = i % 2 == 0, .order = contest.nextOrder++};
        // Some squads are full, some have room for the player.
        const int size = std::min<int>(limit, 1 + (i * 3 + type) % limit);
        // The size runs from 1 to limit. With a limit of 5 and type 405, the first four squads
        // have 1, 4, 2 and 5 members. Each squad starts its members limit places further on in the
        // sorted list, and the modulus keeps the index in range when the list is shorter.
        for (int m = 0; m < size; ++m)
            squad.members.push_back(bots[static_cast<std::size_t>(i * limit + m) % bots.size()]->userID);
        // The same index as for the first member, so the leader is in the squad he leads.
        const Role* leader = bots[static_cast<std::size_t>(i * limit) % bots.size()];
        squad.leaderID = leader->userID;
        squad.leaderArea = leader->areaType;
        contest.squads.push_back(squad);
    }
    return contest;
}

// Bounds the type before it is used to look up tables or to work out the institute.
int typeOf(const Request& request)
{
    return request.integer("rankType", squadContest::firstType, squadContest::lastType);
}

// The pointer leads into contest.squads and holds only until a squad is added or removed. Null
// means that the player is in no squad, which several callers treat as a normal case.
Squad* squadOf(Contest& contest, int userID)
{
    for (Squad& squad : contest.squads)
        if (std::ranges::find(squad.members, userID) != squad.members.end())
            return &squad;
    return nullptr;
}

// For handlers that make no sense without a squad: it refuses where squadOf returns null.
Squad& ownSquad(Contest& contest, int userID)
{
    Squad* squad = squadOf(contest, userID);
    require(squad != nullptr, "Вы не состоите в отряде");
    return *squad;
}

/// What a player has gained at the institute during the contest.
Amount pointsOf(const Context& context, int type, const Role& player)
{
    const ActiveTimeDetail& schedule = scheduleOf(context, type);
    // Gains count only from the end of forming, so what a player earns while squads are still
    // being put together gives no points.
    const Seconds from = squadContest::formingEnd(schedule, configOf(context, type).teamTime);
    const Seconds until = std::min(context.now(), schedule.aEnd);
    // Covers the whole forming time, when the span would be empty or negative.
    if (until <= from)
        return 0;
    // A simulated player's points follow from the clock alone, at 1 to 40 for each full hour
    // depending on the ID. User 85 gains 1 + 85 % 40 = 6 an hour, so after three and a half hours
    // he has 18.
    if (player.isSimulated())
        return (until - from) / secondsPerHour * (1 + player.userID % hourlyGain);
    // A real player's points are the recorded units for this contest's institute, where type 405
    // stands for institute 1. A gain at the very end of forming counts, one at aEnd does not.
    Amount sum = 0;
    // Every gain is in the past or of this very second; the contest's last second is its end.
    for (const auto& [institute, units, at] : player.states.get<capital::Stake>().gains)
        if (institute == type - 404 && at >= from && at < schedule.aEnd)
            sum += units;
    return sum;
}

// Used both for members and for applicants, so the two lists have the same columns. Attributes and
// points are worked out at the time of the request.
Value memberRow(const Context& context, int type, int userID)
{
    const Role& player = context.player(userID);
    return Value::list(player.userID, player.areaType, player.nickName, player.figureID, player.officeLV,
                       player.honorID, context.attributesOf(player).total(), pointsOf(context, type, player));
}

Value membersOf(const Context& context, int type, const Squad& squad)
{
    return Value::listOf(squad.members, [&](int userID) { return memberRow(context, type, userID); });
}

// Sums over the present members. The handlers that change membership demand the forming phase
// first, so the line-up stays put while points are gained.
Amount squadPoints(const Context& context, int type, const Squad& squad)
{
    Amount sum = 0;
    for (const int userID : squad.members)
        sum += pointsOf(context, type, context.player(userID));
    return sum;
}

/// Everyone in a squad, by points; then the squads.
std::vector<std::pair<Amount, int>> personalRanking(const Context& context, int type, Contest& contest)
{
    std::vector<std::pair<Amount, int>> ranked;
    for (const Squad& squad : contest.squads)
        for (const int userID : squad.members)
            ranked.emplace_back(pointsOf(context, type, context.player(userID)), userID);
    // Equal points are settled by the lower ID, so the order is complete and repeated requests
    // give the same places. With 50 points each, user 3 stands before user 7.
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    return ranked;
}

// The result points into contest.squads, so it must be used before a squad is added or removed.
std::vector<std::pair<Amount, const Squad*>> squadRanking(const Context& context, int type, Contest& contest)
{
    std::vector<std::pair<Amount, const Squad*>> ranked;
    for (const Squad& squad : contest.squads)
        ranked.emplace_back(squadPoints(context, type, squad), &squad);
    // A stable sort keeps squads of equal points in their stored order. New squads are appended,
    // so the older one ranks higher.
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<Amount, const Squad*>::first);
    return ranked;
}

Value personalRows(const Context& context, const std::vector<std::pair<Amount, int>>& ranked, std::size_t count)
{
    Value rows = Value::list();
    // The count is cut to the length of the ranking, so a short ranking gives fewer rows and not
    // an error.
    for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i) {
        const Role& player = context.player(ranked[i].second);
        rows.push(Value::list(player.areaType, player.nickName, 0, ranked[i].first, player.userID));
    }
    return rows;
}

Value squadRows(const std::vector<std::pair<Amount, const Squad*>>& ranked, std::size_t count)
{
    Value rows = Value::list();
    for (std::size_t i = 0; i < std::min(count, ranked.size()); ++i)
        rows.push(Value::list(ranked[i].second->leaderArea, ranked[i].second->name, 0, ranked[i].first,
                              ranked[i].second->leaderID));
    return rows;
}

// Places count from 1. Only members of squads are ranked, so a player without one has no place.
std::optional<int> personalPlace(const std::vector<std::pair<Amount, int>>& ranked, int userID)
{
    const auto found = std::ranges::find(ranked, userID, &std::pair<Amount, int>::second);
    return found == ranked.end() ? std::nullopt : std::optional(static_cast<int>(found - ranked.begin()) + 1);
}

// Squads are compared by address, so the pointer must come from the same contest as the ranking. A
// null pointer matches nothing and gives no place.
std::optional<int> squadPlace(const std::vector<std::pair<Amount, const Squad*>>& ranked, const Squad* squad)
{
    const auto found = std::ranges::find(ranked, squad, &std::pair<Amount, const Squad*>::second);
    return found == ranked.end() ? std::nullopt : std::optional(static_cast<int>(found - ranked.begin()) + 1);
}

// The answer holds a number for a place and a text for the lack of one.
Value placeText(std::optional<int> place)
{
    return place ? Value(*place) : Value("10000+");
}

void requireForming(const Context& context, int type)
{
    if (phaseOf(context, type) != Phase::forming)
        refuse("Время формирования отрядов закончилось", Stat::eventRefused);
}

// The alliance is asked for only in contests whose row sets isAli; an allianceID of 0 means that
// the player has none.
void requireEligible(const Request& request, int type)
{
    const Role& player = request.role();
    require(player.officeLV >= 9, "Ваш ранг пока слишком низок");
    if (configOf(request, type).isAli && player.alliance.allianceID == 0)
        refuse("Чтобы собрать отряд, вступите в союз", Stat::eventRefused);
}

// Both shapes end with the claims, so a player without a squad still gets them, after zeros and an
// empty name. The fourth field only tells whether anyone has applied, not how many.
Value teamInfo(const Context& context, const Contest& contest, const Squad* squad)
{
    const int userID = context.role().userID;
    const Value claims = Value::list(0, 0, contest.personalClaims.contains(userID) ? 1 : 0,
                                     contest.squadClaims.contains(userID) ? 1 : 0);
    if (!squad)
        return Value::list(0, 0, "", 0, 0, claims);
    return Value::list(squad->leaderID, squad->leaderArea, squad->name, squad->applicants.empty() ? 0 : 1,
                       squad->isPublic ? 1 : 0, claims);
}

Value enter(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = contestOf(request, type);
    // Null for a player without a squad, who still gets both rankings but an empty team list.
    const Squad* squad = squadOf(contest, request.role().userID);
    const auto people = personalRanking(request, type, contest);
    const auto squads = squadRanking(request, type, contest);
    return {{"info", teamInfo(request, contest, squad)},
            {"team", squad ? membersOf(request, type, *squad) : Value::list()},
            {"rank", personalRows(request, people, leadingRows)},
            {"rankteam", squadRows(squads, leadingRows)}};
}

Value create(Request& request)
{
    // The phase, the player's standing, his present squad and the name are checked before the
    // price is paid.
    const int type = typeOf(request);
    requireForming(request, type);
    requireEligible(request, type);
    Contest& contest = contestOf(request, type);
    const Role& player = request.role();
    require(!squadOf(contest, player.userID), "Этот игрок уже в отряде");
    const std::string name = request.text("teamName", 40);
    require(!name.empty(), "Введите название отряда");
    request.pay(configOf(request, type).createUse);
    // The squad is built apart from the contest, with its creator as leader and sole member. It
    // joins the others once its applicants are chosen.
    Squad squad{.leaderID = player.userID,
                .leaderArea = player.areaType,
                .name = name,
                .isPublic = request.flag("isPublicAllow"),
                .members = {player.userID},
                .order = contest.nextOrder++};
    // Two simulated players without a squad apply at once.
    for (const Role* bot : simulated(request))
        if (std::ssize(squad.applicants) < applicantsOnCreation && !squadOf(contest, bot->userID))
            squad.applicants.push_back(bot->userID);
    // Appending may move the squads in memory, so pointers and references to them taken earlier
    // must not be used after this.
    contest.squads.push_back(squad);
    // The player is a reference to the role, so this is the balance after the payment.
    return {{"info", Value::list(player.gold)}};
}

Value inquire(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = contestOf(request, type);
    Value rows = Value::list();
    for (const Squad& squad : contest.squads) {
        // Influence is the sum of the members' attributes and has nothing to do with contest
        // points, so it can be shown while squads are still forming.
        Amount influence = 0;
        for (const int userID : squad.members)
            influence += request.attributesOf(request.player(userID)).total();
        rows.push(Value::list(squad.leaderID, squad.leaderArea, request.player(squad.leaderID).nickName, squad.name,
                              static_cast<int>(squad.members.size()), influence, 0, squad.order));
    }
    return {{"teamlist", std::move(rows)}};
}

// A squad is named by its leader's ID and server together; both must match.
Squad* squadLedBy(Contest& contest, int leaderID, int leaderArea)
{
    for (Squad& squad : contest.squads)
        if (squad.leaderID == leaderID && squad.leaderArea == leaderArea)
            return &squad;
    return nullptr;
}

Value captain(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = contestOf(request, type);
    const Squad* squad = squadLedBy(contest, request.integer("teamUserID"), request.integer("teamAreaType"));
    if (!squad)
        refuse("Такого отряда нет", Stat::eventRefused);
    return {{"list", membersOf(request, type, *squad)}, {"info", Value::list(squad->name)}};
}

/// The contest of a player who may join a squad now.
Contest& joinable(const Request& request, int type)
{
    requireForming(request, type);
    requireEligible(request, type);
    // Fetched after the two checks and returned by reference, so what the caller adds to a squad
    // stays in the contest.
    Contest& contest = contestOf(request, type);
    require(!squadOf(contest, request.role().userID), "Этот игрок уже в отряде");
    return contest;
}

// A public squad with room takes the player at once and answers with its members. A closed or full
// one keeps an application and answers with an empty list, which is how the two outcomes differ.
Value apply(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = joinable(request, type);
    const int userID = request.role().userID;
    Squad* squad = squadLedBy(contest, request.integer("teamUserID"), request.integer("teamAreaType"));
    if (!squad)
        refuse("Такого отряда нет", Stat::eventRefused);
    if (squad->isPublic && std::ssize(squad->members) < configOf(request, type).limitNum) {
        squad->members.push_back(userID);
        return {{"list", membersOf(request, type, *squad)}};
    }
    // A repeated application leaves the list as it is, so a player appears in it once.
    if (std::ranges::find(squad->applicants, userID) == squad->applicants.end())
        squad->applicants.push_back(userID);
    return {{"list", Value::list()}};
}

// No draw is made: the player joins the first public squad with room, in stored order, so older
// squads fill up first. When there is none, the answer is an empty squad and not a refusal.
Value randomApply(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = joinable(request, type);
    const int userID = request.role().userID;
    for (Squad& squad : contest.squads)
        if (squad.isPublic && std::ssize(squad.members) < configOf(request, type).limitNum) {
            squad.members.push_back(userID);
            return {{"info", Value::list(squad.leaderID, squad.leaderArea, squad.name)},
                    {"list", membersOf(request, type, squad)}};
        }
    return {{"info", Value::list(0, 0, "")}, {"list", Value::list()}};
}

// The gate for actions reserved to the leader. It refuses both a player without a squad and an
// ordinary member.
Squad& ledSquad(Request& request, int type)
{
    Squad& squad = ownSquad(contestOf(request, type), request.role().userID);
    require(squad.leaderID == request.role().userID, "Только глава отряда может это сделать");
    return squad;
}

// Answers 0 when the applicant has joined, 1 when he is already in a squad and 2 when the contest
// asks for an alliance and he has none.
Value accept(Request& request)
{
    const int type = typeOf(request);
    requireForming(request, type);
    Contest& contest = contestOf(request, type);
    Squad& squad = ledSquad(request, type);
    const int applicant = request.integer("reqUserID");
    // Removed before the outcome is known, so answers 1 and 2 also clear the application.
    std::erase(squad.applicants, applicant);
    require(std::ssize(squad.members) < configOf(request, type).limitNum, "Сейчас в отряде нет мест");
    if (squadOf(contest, applicant))
        return {{"info", 1}};
    const Role* player = request.findPlayer(applicant);
    require(player != nullptr);
    // Asked again at this point because the applicant may have left his alliance after applying.
    if (configOf(request, type).isAli && player->alliance.allianceID == 0)
        return {{"info", 2}};
    squad.members.push_back(applicant);
    return {{"info", 0}};
}

void reject(Request& request)
{
    const int type = typeOf(request);
    Squad& squad = ledSquad(request, type);
    const int applicant = request.integer("reqUserID");
    // An ID of 0 turns away all applicants at once; another ID removes just that one, and an ID
    // not on the list changes nothing.
    if (applicant == 0)
        squad.applicants.clear();
    else
        std::erase(squad.applicants, applicant);
}

void leave(Request& request)
{
    const int type = typeOf(request);
    requireForming(request, type);
    Contest& contest = contestOf(request, type);
    Squad& squad = ownSquad(contest, request.role().userID);
    // A leader who wants to go has to dissolve the squad, so no squad is left without its leader.
    require(squad.leaderID != request.role().userID, "Глава отряда не может покинуть отряд");
    std::erase(squad.members, request.role().userID);
}

void kick(Request& request)
{
    const int type = typeOf(request);
    requireForming(request, type);
    Squad& squad = ledSquad(request, type);
    const int member = request.integer("reqUserID");
    // Keeps the leader among the members. An ID that is not in the squad passes this check, and
    // the erase then finds nothing to remove.
    require(member != squad.leaderID);
    std::erase(squad.members, member);
}

void dissolve(Request& request)
{
    const int type = typeOf(request);
    requireForming(request, type);
    Contest& contest = contestOf(request, type);
    const Squad& squad = ledSquad(request, type);
    // Comparing addresses picks out exactly the caller's own squad. The reference must not be used
    // after the erase, which moves the later squads forward.
    std::erase_if(contest.squads, [&](const Squad& one) { return &one == &squad; });
}

/// The player's points, or his squad's.
Amount ownPoints(const Context& context, int type, bool isSquad)
{
    if (!isSquad)
        return pointsOf(context, type, context.role());
    // A player without a squad has 0 squad points here and is not refused, so the ranking can be
    // shown to anyone.
    const Squad* squad = squadOf(contestOf(context, type), context.role().userID);
    return squad ? squadPoints(context, type, *squad) : 0;
}

Value rankList(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = contestOf(request, type);
    const int userID = request.role().userID;
    // A request without this field gets the personal ranking.
    const bool isSquad = request["isTeamRank"].integerOr(0) == 1;
    if (isSquad) {
        // The ranking is kept in a variable because the rows and the player's place both come from
        // it. Unlike enter, this answers with its full length.
        const auto ranked = squadRanking(request, type, contest);
        return {{"rank", squadRows(ranked, ranked.size())},
                {"info", Value::list(placeText(squadPlace(ranked, squadOf(contest, userID))),
                                     ownPoints(request, type, isSquad))}};
    }
    const auto ranked = personalRanking(request, type, contest);
    return {{"rank", personalRows(request, ranked, ranked.size())},
            {"info", Value::list(placeText(personalPlace(ranked, userID)), ownPoints(request, type, isSquad))}};
}

// Gives the personal place first and the squad's second. A player without a squad gets the text
// from placeText for both.
Value awardList(Request& request)
{
    const int type = typeOf(request);
    Contest& contest = contestOf(request, type);
    const int userID = request.role().userID;
    return {
        {"info", Value::list(placeText(personalPlace(personalRanking(request, type, contest), userID)),
                             placeText(squadPlace(squadRanking(request, type, contest), squadOf(contest, userID))))}};
}

// Pays one reward per player and kind in each round. The place is worked out from the ranking at
// this moment, turned into a band of places, and the band's reward is granted.
Value claim(Request& request)
{
    const int type = typeOf(request);
    if (phaseOf(request, type) != Phase::claiming)
        refuse("Время получения награды ещё не наступило", Stat::eventRefused);
    Contest& contest = contestOf(request, type);
    const int userID = request.role().userID;
    const bool isSquad = request.integer("rewardType", 1, 2) == 1;
    // A reference to the set of the chosen kind, so the check here and the insert further down
    // concern the same one.
    auto& claimed = isSquad ? contest.squadClaims : contest.personalClaims;
    require(!claimed.contains(userID), "Награда уже получена");
    const Squad* squad = squadOf(contest, userID);
    // Holds for the personal reward too, since only members of squads are ranked.
    require(squad != nullptr, "Вы не состоите в отряде");
    const int areaID = request.table<MultiAreaConfigRow>().at(type).areaID;
    std::optional<int> place;
    RankBands bands;
    if (isSquad) {
        // Of the bands below, a leader keeps those with a positionId of 1 and a member keeps the
        // others: the comparison is between two yes-or-no answers and keeps a row when they agree.
        place = squadPlace(squadRanking(request, type, contest), squad);
        // The pairs of rows pay the leader the first list and the members the second.
        for (const TeamRankBand& band : request.table<MultiTeamPositionRankAwardRow>().at(areaID).rankDetail)
            if ((band.positionId == 1) == (squad->leaderID == userID))
                bands.push_back({band.min, band.max, band.rewardFormat});
    } else {
        // Personal bands do not depend on the position in the squad, so the row's list is taken
        // whole.
        place = personalPlace(personalRanking(request, type, contest), userID);
        bands = request.table<MultiPerPositionRankAwardRow>().at(areaID).rankDetail;
    }
    // Both branches leave their bands in the same form, so one lookup serves them. A place outside
    // every band is refused before the claim is noted.
    const auto band = squadContest::bandOf(bands, place);
    require(band.has_value(), "Не выполнены условия получения награды");
    claimed.insert(userID);
    // The place has a value here: the player is known to be in a squad, and the rankings include
    // every squad and every member.
    return {{"info", Value::list(*place, request.grant(band->second))}};
}

} // namespace
} // namespace server::squads

namespace server {

void registerSquadContest(Registry& registry)
{
    using namespace squads;
    registry.open({"isOpenBattleRankShuYuan", "isOpenBattleRankGuanYuan", "isOpenBattleRankShangYuan"});
    for (int type = squadContest::firstType; type <= squadContest::lastType; ++type)
        registry.crossAddress(type, "/crossSquad");
    registry.on(squadContest::enter, enter);
    registry.on(squadContest::create, create);
    // Changes only how later requests to join are treated. Applications already made stay until
    // the leader answers them.
    registry.on(squadContest::switchRandomJoin, [](Request& request) {
        Squad& squad = ledSquad(request, typeOf(request));
        squad.isPublic = !squad.isPublic;
    });
    registry.on(squadContest::dissolve, dissolve);
    registry.on(squadContest::inquire, inquire);
    registry.on(squadContest::captain, captain);
    registry.on(squadContest::apply, apply);
    registry.on(squadContest::randomApply, randomApply);
    // Shows applicants with the same columns as members, points included, and only to the leader.
    registry.on(squadContest::listApplications, [](Request& request) {
        const int type = typeOf(request);
        const Squad& squad = ledSquad(request, type);
        return Value{
            {"list", Value::listOf(squad.applicants, [&](int userID) { return memberRow(request, type, userID); })}};
    });
    registry.on(squadContest::accept, accept);
    registry.on(squadContest::reject, reject);
    registry.on(squadContest::leave, leave);
    registry.on(squadContest::kick, kick);
    registry.on(squadContest::awardList, awardList);
    registry.on(squadContest::claim, claim);
    registry.on(squadContest::rankList, rankList);
    // By the contest and the ranking, as the ranking's request names them.
    registry.figure("squadContestPoints", [](const Context& context, const Arguments& args) {
        // The arguments do not pass through typeOf, so the range is checked here, and a type
        // outside it gives 0. A second argument of 1 asks for the squad's points, as isTeamRank
        // does in rankList.
        const int type = static_cast<int>(numberAt(args, 0));
        return type >= squadContest::firstType && type <= squadContest::lastType
                   ? ownPoints(context, type, numberAt(args, 1) == 1)
                   : 0;
    });
}

} // namespace server
