// The alliances themselves: their seeding, their records and levels, joining and leaving.
#include "devserver/features/allianceParts.hpp"

#include "devserver/core/core.hpp"
#include "devserver/core/registry.hpp"
#include "rules/allianceRules.hpp"

#include <fmt/chrono.h>

namespace server {
namespace {

// One simulated alliance to be founded. The number of members includes the head and is an upper
// bound when the server has fewer free players.
struct Founding {
    int areaType;
    const char* name;
    int lv;
    int members;
    bool isRandom;
    const char* declaration;
};

/// The simulated alliances, with ids unique across servers. The third is full, and free to enter.
constexpr Founding foundings[] = {
    {1, "Полночный лотос", 3, 4, false, "Тихо растём, громко побеждаем."},
    {1, "Железный журавль", 1, 6, true, "Берём всех, пока есть места."},
    {1, "Алая заря", 2, 3, false, "Ищем усердных строителей."},
    {1, "Белый тигр", 4, 4, false, "Сильные советники — сильный союз."},
    {1, "Яшмовый пруд", 2, 3, false, "Для тех, кто заходит каждый день."},
    {1, "Осенний ветер", 1, 2, false, ""},
    {1, "Серебряный ручей", 5, 3, false, "Боссы по вечерам."},
    {2, "Нефритовые врата", 4, 4, false, "Второй сервер помнит всё."},
    {2, "Речной дракон", 2, 4, false, ""},
    {3, "Красная башня", 3, 4, false, "Порядок и вклад."},
    {5, "Звёздный мост", 2, 4, false, "Пятый сервер — наш дом."},
};
constexpr int firstAllianceID = 101;
constexpr const char* veteranAlliance = "Нефритовый дракон";
constexpr int veteranAllianceLevel = 6;
constexpr int veteranAllianceMembers = 6;

// Founding and admitting set a player's allianceID, so each new call leaves out those taken
// before, and no simulated player is picked for two alliances.
std::vector<const Role*> freePlayers(const Context& context, int areaType)
{
    std::vector<const Role*> free;
    for (const Role* player : context.players(areaType))
        if (player->isSimulated() && player->alliance.allianceID == 0)
            free.push_back(player);
    return free;
}

Alliance& found(const Context& context, int areaType, int headID, std::string name)
{
    Alliance& alliance = newAlliance(context, areaType, std::move(name));
    alliance.members.push_back(
        {.userID = headID, .position = 1, .joinTime = context.now(), .lastEntry = context.now()});
    // Must follow the push_back: standingFollows looks the head up among the members and would
    // otherwise clear his standing.
    standingFollows(context, alliance, headID);
    addRecord(alliance, context, RecordKind::founded, Value::list(context.player(headID).nickName));
    return alliance;
}

/// A simulated alliance of `members`, the first of them its head and the second its deputy.
void foundSimulated(const Context& context, const Founding& founding)
{
    const auto free = freePlayers(context, founding.areaType);
    if (free.empty())
        return;
    Alliance& alliance = found(context, founding.areaType, free.front()->userID, founding.name);
    alliance.lv = founding.lv;
    // Experience is cumulative, so an alliance of level 3 starts with the threshold that leads
    // from level 2 to 3, or with 0 where the rules give none.
    alliance.exp = allianceRules::nextLevelExp(context.tables(), founding.lv - 1).value_or(0);
    alliance.wealth = 3000 * founding.lv;
    alliance.isRandom = founding.isRandom;
    alliance.declaration = founding.declaration;
    for (std::size_t index = 1; index < free.size() && static_cast<int>(index) < founding.members; ++index) {
        admit(context, alliance, free[index]->userID);
        if (index == 1)
            alliance.member(free[index]->userID)->position = 2;
        // admit has already copied the standing, but before the deputy got his position; the
        // second copy brings the 2 into his role.
        standingFollows(context, alliance, free[index]->userID);
    }
}

void seed(const Context& context, Alliances& state)
{
    // Set before the foundings: admit calls alliances, which would otherwise start the seeding
    // again without end.
    state.isSeeded = true;
    for (const Founding& founding : foundings)
        foundSimulated(context, founding);
}

/// The veteran heads an alliance of the sixth level, with a deputy, a privileged member and three plain ones.
void foundVeterans(Context& context)
{
    alliances(context); // The simulated alliances take their members first.
    Alliance& alliance = found(context, context.role().areaType, context.role().userID, veteranAlliance);
    alliance.lv = veteranAllianceLevel;
    alliance.exp = allianceRules::nextLevelExp(context.tables(), veteranAllianceLevel - 1).value_or(0) + 1500;
    alliance.wealth = 60000;
    alliance.notice = "Каждый день строим и бьём боссов!";
    alliance.declaration = "Старейший союз сервера.";
    const auto free = freePlayers(context, context.role().areaType);
    // The head already counts as one, hence index + 1: at most five are admitted, for six in all.
    for (std::size_t index = 0; index < free.size() && index + 1 < veteranAllianceMembers; ++index) {
        admit(context, alliance, free[index]->userID);
        // admit appends, so the last member is the one just admitted. Positions go 2, 3, 4, 4, 4,
        // and the contributions below fall from 3000 to 1000 in steps of 500.
        alliance.members.back().position = index == 0 ? 2 : index == 1 ? 3 : 4;
        context.as(free[index]->userID).role().alliance.contributionAll = 3000 - 500 * static_cast<Amount>(index);
        standingFollows(context, alliance, free[index]->userID);
    }
    context.role().alliance.contribution = 2500;
    context.role().alliance.contributionAll = 6000;
}

} // namespace

// Null when the player is not a member. The pointer leads into the list itself, so it must not be
// kept across admit or dismiss.
AllianceMember* Alliance::member(int userID)
{
    const auto found = std::ranges::find(members, userID, &AllianceMember::userID);
    return found == members.end() ? nullptr : &*found;
}

const AllianceMember* Alliance::member(int userID) const
{
    return const_cast<Alliance*>(this)->member(userID);
}

int Alliance::count(int position) const
{
    return static_cast<int>(std::ranges::count(members, position, &AllianceMember::position));
}

Alliance& newAlliance(const Context& context, int areaType, std::string name)
{
    Alliances& state = context.world<Alliances>();
    // Takes the highest of the last id given, 100 and the greatest id in the map; the next line
    // adds one, so the first id is 101. Because lastID is remembered, the id of a removed alliance
    // is not given again.
    state.lastID = std::max({state.lastID, firstAllianceID - 1, state.byID.empty() ? 0 : state.byID.rbegin()->first});
    Alliance& alliance = state.byID[++state.lastID];
    alliance.allianceID = state.lastID;
    alliance.areaType = areaType;
    alliance.name = std::move(name);
    return alliance;
}

// The first call seeds the simulated alliances. Code that needs them must come through here and
// not read the world state directly.
std::map<int, Alliance>& alliances(const Context& context)
{
    Alliances& state = context.world<Alliances>();
    if (!state.isSeeded)
        seed(context, state);
    return state.byID;
}

// Sums the scores by alliance. Players without one are left out, and so are alliances with no
// player in the list. The rows point into the alliance map and hold only as long as their
// alliances stay in it.
std::vector<AllianceTotal> alliancesByScore(const Context& context,
                                            const std::vector<std::pair<const Role*, Amount>>& players)
{
    std::map<int, Amount> byAlliance;
    for (const auto& [role, score] : players)
        if (const Alliance* alliance = allianceOf(context, role->userID))
            byAlliance[alliance->allianceID] += score;
    std::vector<AllianceTotal> rows;
    for (const auto& [id, score] : byAlliance)
        rows.push_back({&alliances(context).at(id), score});
    // Equal scores keep the map's order: with 300 each, alliance 101 stands before 102.
    std::ranges::stable_sort(rows, std::greater{}, &AllianceTotal::score);
    return rows;
}

// Membership is written on both sides, in the player's standing and in the alliance's list. The
// result is null unless both agree, which also covers an unknown player and an alliance no longer
// in the map.
Alliance* allianceOf(const Context& context, int userID)
{
    const Role* player = context.findPlayer(userID);
    if (!player || player->alliance.allianceID == 0)
        return nullptr;
    auto& all = alliances(context);
    const auto found = all.find(player->alliance.allianceID);
    return found == all.end() || !found->second.member(userID) ? nullptr : &found->second;
}

// The role holds a copy of the alliance's name, experience and wealth, so this must run after a
// change to them or to the membership. For a non-member the copy is emptied; his contribution is
// left alone.
void standingFollows(const Context& context, const Alliance& alliance, int userID)
{
    AllianceStanding& standing = context.as(userID).role().alliance;
    const AllianceMember* member = alliance.member(userID);
    standing.allianceID = member ? alliance.allianceID : 0;
    standing.allianceName = member ? alliance.name : "";
    standing.position = member ? member->position : 0;
    standing.exp = member ? alliance.exp : 0;
    standing.wealth = member ? alliance.wealth : 0;
}

Value grantWithAlliance(const Context& context, Alliance& alliance, const Awards& awards)
{
    // Experience is gathered and applied once, after the player's grant: entries of 100 and 50
    // become one gain of 150. Wealth is added at once.
    Amount exp = 0;
    for (const AwardEntry& award : awards) {
        if (award.is(Resource::allianceExp))
            exp += award.amount;
        else if (award.is(Resource::allianceWealth))
            alliance.wealth += award.amount;
    }
    Value granted = context.grant(awards);
    gainExp(alliance, context, exp);
    // Experience and wealth are shared, so the copies of all members are renewed, not only the
    // receiver's.
    for (const AllianceMember& member : alliance.members)
        standingFollows(context, alliance, member.userID);
    return granted;
}

Value grantWithAlliance(const Context& context, const Awards& awards)
{
    Alliance* alliance = allianceOf(context, context.role().userID);
    return alliance ? grantWithAlliance(context, *alliance, awards) : context.grant(awards);
}

void addRecord(Alliance& alliance, const Context& context, RecordKind kind, Value args)
{
    constexpr std::size_t kept = 60;
    // Newest first. Each call adds one record, so dropping one from the back is enough to keep 60
    // at most.
    alliance.records.push_front({static_cast<int>(kind), std::move(args), context.now()});
    if (alliance.records.size() > kept)
        alliance.records.pop_back();
}

// Experience is not spent on levels, and one gain can pass several: if the thresholds were 1000
// and 3000, going from 900 to 3400 at level 1 would give level 3 and two records. Without a next
// threshold the loop ends and experience goes on growing. The members' standings are not renewed
// here; grantWithAlliance does that.
void gainExp(Alliance& alliance, const Context& context, Amount exp)
{
    alliance.exp += exp;
    while (const auto next = allianceRules::nextLevelExp(context.tables(), alliance.lv)) {
        if (alliance.exp < *next)
            break;
        ++alliance.lv;
        addRecord(alliance, context, RecordKind::levelUp, Value::list(alliance.lv));
    }
}

// Checks neither memberLimit nor isCooling; a caller to whom they matter must do so first.
void admit(const Context& context, Alliance& alliance, int userID)
{
    std::erase(alliance.applicants, userID);
    alliance.members.push_back({.userID = userID, .joinTime = context.now(), .lastEntry = context.now()});
    standingFollows(context, alliance, userID);
    // His applications are withdrawn on both sides, from every alliance's applicants here and from
    // his own appliedTo below, so that the two lists keep agreeing.
    for (auto& [otherID, other] : alliances(context))
        std::erase(other.applicants, userID);
    Context member = context.as(userID);
    member.role().states.get<AllianceLife>().appliedTo.clear();
    addRecord(alliance, context, RecordKind::joined, Value::list(member.role().nickName));
}

void dismiss(const Context& context, Alliance& alliance, int userID, std::optional<Value> message)
{
    // Removal comes first, so that standingFollows no longer finds him and empties his standing.
    // References to members taken before this line must not be used after it.
    std::erase_if(alliance.members, [&](const AllianceMember& member) { return member.userID == userID; });
    Role& role = context.as(userID).role();
    // From 2500 he keeps 1250; contributionAll is not reduced.
    role.alliance.contribution -= role.alliance.contribution / 2;
    role.states.get<AllianceLife>().exitTime = context.now();
    standingFollows(context, alliance, userID);
    if (message)
        tell(context, userID, std::move(*message));
}

void tell(const Context& context, int userID, Value message)
{
    Role& role = context.as(userID).role();
    // The queue is emptied by its owner's own alliance commands, so nothing is stored for
    // simulated players.
    if (!role.isSimulated())
        role.states.get<AllianceLife>().messages.push_back(std::move(message));
}

bool isCooling(const Context& context, int userID)
{
    const Role& role = context.player(userID);
    const Seconds exitTime = role.states.get<AllianceLife>().exitTime;
    // An exitTime of 0 means that he has never left. After leaving at t he is refused until t + 4
    // hours and may join at exactly that moment.
    return exitTime > 0 && context.now() < exitTime + exitCoolTime;
}

int memberLimit(const Context& context, const Alliance& alliance)
{
    const auto* row = context.tables().find<AllianceRow>(alliance.lv);
    return row ? row->maxNum : 0;
}

Amount influenceOf(const Context& context, const Alliance& alliance)
{
    Amount influence = 0;
    for (const AllianceMember& member : alliance.members)
        influence += context.attributesOf(context.player(member.userID)).total();
    return influence;
}

void followsAlliance(Registry& registry, std::string_view cmd)
{
    registry.onArrival(cmd, [](Context& context) {
        if (Alliance* alliance = allianceOf(context, context.role().userID))
            followTime(context, *alliance);
    });
}

void onAlliance(Registry& registry, const WireCommand& command, std::function<Value(Request&)> handler)
{
    followsAlliance(registry, command.code);
    registry.on(WireCommand{.code = command.code, .request = command.request}, [handler = std::move(handler)](
                                                                                   Request& request) {
        // This is the player's live queue, so a notice that the handler itself leaves for him is
        // seen after it returns.
        std::deque<Value>& messages = request.state<AllianceLife>().messages;
        // Relies on the order of MemberNotice: the types up to disbanded are the ones that end a
        // membership. The handler is then not run, so the command itself has no effect.
        if (!messages.empty() && messages.front().at(1).int32Or(0) <= static_cast<int>(MemberNotice::disbanded)) {
            Value myMsg = std::move(messages.front());
            messages.pop_front();
            return Value{{"myMsg", std::move(myMsg)}};
        }
        Value answer = handler(request);
        // At most one queued notice goes with an answer; a myMsg set by the handler goes first,
        // and the queue waits for a later request.
        if (!messages.empty() && !answer["myMsg"].isPresent()) {
            answer.set("myMsg", std::move(messages.front()));
            messages.pop_front();
        }
        return answer;
    });
}

Alliance& ownAlliance(const Request& request)
{
    return required(allianceOf(request, request.role().userID), "Вы не состоите в союзе");
}

AllianceMember& ownMember(const Request& request)
{
    return required(ownAlliance(request).member(request.role().userID));
}

void requireRight(const Request& request, bool AlliancePositionRow::* right)
{
    require(allianceRules::rightsOf(request.tables(), ownMember(request).position).*right, "У вас нет такого права");
}

Value baseInfo(const Context& context, const Alliance& alliance)
{
    const Amount influence = influenceOf(context, alliance);
    // The states stay from the last boss day, so an awake boss counts only when that day is today.
    const bool isBossAwake =
        alliance.bossDay == context.day() &&
        std::ranges::any_of(alliance.bosses, [](const auto& boss) { return boss.second.state == 1; });
    return Value::list(alliance.allianceID, alliance.name, alliance.lv, alliance.exp,
                       context.player(alliance.head().userID).nickName, alliance.wealth,
                       static_cast<int>(alliance.members.size()), influence, alliance.declaration, alliance.notice,
                       alliance.vx, alliance.qq, isBossAwake ? 1 : 0, static_cast<int>(alliance.applicants.size()));
}

Value selfInfo(const Context& context, const Alliance& alliance, int userID)
{
    const AllianceMember& member = required(alliance.member(userID));
    const Role& role = context.player(userID);
    // A construction of an earlier day is reported as 0, as if there were none.
    const int buildID = member.buildDay == context.day() ? member.buildID : 0;
    return Value::list(alliance.isRandom ? 1 : 0, alliance.notice, member.position, role.alliance.contribution,
                       role.alliance.contributionAll, buildID, 1, 1, claimable(context, alliance, userID),
                       isRechargeNews(context, userID) ? 1 : 0, member.joinTime);
}

Value settings(const Context& context)
{
    Value need = Value::list();
    // Numbered from 1 by the size before the push: [1, 0], [2, 2000], [3, 500], [4, 0].
    for (const Amount amount : {Amount{0}, Amount{2000}, Amount{500}, Amount{0}})
        need.push(Value::list(static_cast<int>(need.items().size()) + 1, amount));
    return Value::list(context.role().states.get<AllianceLife>().exitTime, createCost, renameCost, exitCoolTime,
                       std::move(need), fightOpenLevel, landmarkOpenLevel, buildProtectHours);
}

Value records(const Context&, const Alliance& alliance, std::size_t count)
{
    Value list = Value::list();
    for (const AllianceRecord& record : alliance.records) {
        // addRecord puts the newest in front, so stopping at count gives the latest ones.
        if (list.items().size() >= count)
            break;
        list.push(
            Value::list(record.type, record.args,
                        fmt::format("{:%d/%m %H:%M}", fmt::gmtime(static_cast<std::time_t>(record.time + gameEpoch)))));
    }
    return list;
}

std::string recordTime(Seconds time)
{
    // Game time counts from gameEpoch; adding it gives the Unix time that gmtime splits in UTC.
    return fmt::format("{:%d/%m %H:%M}", fmt::gmtime(static_cast<std::time_t>(time + gameEpoch)));
}

std::string dayTime(Seconds time)
{
    return fmt::format("{:%H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(time + gameEpoch)));
}

Value allianceAnswer(const Context& context, const Alliance& alliance)
{
    return {{"aBase", baseInfo(context, alliance)}, {"notice", records(context, alliance)}};
}

void registerAlliances(Registry& registry)
{
    registry.onSeed(Seed::veteran, foundVeterans);
    registry.open({"isOpenAlliance", "isOpenAllianceNotice", "isOpenAllianceAssign", "isOpenEliteBoss"});
}

} // namespace server
