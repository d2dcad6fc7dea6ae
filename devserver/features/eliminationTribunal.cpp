// The elimination tribunal: the members of the alliances of servers 1, 2, 3 and 5 gather points in each round, and
// at each elimination those placed beyond its threshold leave, until one alliance is left. The eliminated, their
// places and the digests of their lists are the world's; the rounds are settled when a request first finds them past.
#include "rules/commands/eliminationTribunal.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/tribunal.hpp"
#include "devserver/features/tribunalState.hpp"
#include "rules/bookRules.hpp"
#include "rules/commands/crossRank.hpp"
#include "rules/eliminationRules.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "util/cipher.hpp"

namespace server {
namespace {

using namespace elimination;

/// A simulated member's points an hour, at the ordinary pace.
constexpr Amount hourlyPoints = 3;
/// The veteran fights keenly in every round.
constexpr Amount veteranLead = 150;
/// The measure by which the map picks an alliance's seat grows with its level.
constexpr Amount sizePerLevel = 2'000'000'000;

struct Gone {
    int id = 0;
    int place = 0;
    Amount score = 0;

    SAVED(id, place, score)
};

/// The world's round, reset when a new one begins.
struct EliminationRound {
    Seconds round = 0;
    /// Points count from here: the start, then the last elimination.
    Seconds roundStart = 0;
    std::vector<Seconds> settled;
    /// In the order in which they went.
    std::vector<Gone> persons;
    std::vector<Gone> alliances;
    /// A real player's tribunal points when the present round began.
    std::map<int, Amount> base;
    bool isOver = false;

    SAVED(round, roundStart, settled, persons, alliances, base, isOver)
};

/// A role's claims in a round, and the lead it starts each round with.
struct EliminationClaims {
    Seconds round = 0;
    bool personal = false;
    bool alliance = false;
    Amount lead = 0;

    SAVED(round, personal, alliance, lead)
};

struct Member {
    const Role* role = nullptr;
    const Alliance* alliance = nullptr;
    int position = 4;
    Amount score = 0;
};

std::optional<ActiveTimeDetail> scheduleOf(const Context& context)
{
    return elimination::scheduleOf(context.tables());
}

std::vector<int> serversOf(const Context& context)
{
    const auto* row = context.tables().find<MultiAreaConfigRow>(activeType);
    return row ? row->areaList : std::vector<int>();
}

EliminationClaims& claimsOf(const Context& context, const ActiveTimeDetail& schedule)
{
    EliminationClaims& claims = context.state<EliminationClaims>();
    if (claims.round != schedule.aStart)
        claims = {.round = schedule.aStart, .lead = claims.lead};
    return claims;
}

/// A simulated member's points between two moments: from 30 to 170 per cent of the ordinary pace.
Amount simulatedScore(const Role& role, Seconds from, Seconds until)
{
    const Amount zeal = 30 + (Amount{role.userID} * 53 + Amount{activeType} * 31) % 141;
    return hourlyPoints * std::max<Seconds>(until - from, 0) / secondsPerHour * zeal / 100;
}

Amount scoreOf(const Context& context, const EliminationRound& round, const Role& role, Seconds at)
{
    if (role.isSimulated())
        return simulatedScore(role, round.roundStart, at);
    const auto base = round.base.find(role.userID);
    const Amount points = tribunal::pointsOf(context, role, activeType) - (base == round.base.end() ? 0 : base->second);
    const auto& claims = role.states.get<EliminationClaims>();
    // A lost duel takes its point off the round's score, as its answer tells the player.
    return points + claims.lead;
}

bool isGone(const std::vector<Gone>& gone, int id)
{
    return std::ranges::count(gone, id, &Gone::id) > 0;
}

/// The surviving members by their points at that moment, the best first.
std::vector<Member> survivorsAt(const Context& context, const EliminationRound& round, Seconds at)
{
    const std::vector<int> servers = serversOf(context);
    std::vector<Member> members;
    for (const auto& [allianceID, alliance] : alliances(context)) {
        if (std::ranges::count(servers, alliance.areaType) == 0 || isGone(round.alliances, allianceID))
            continue;
        for (const AllianceMember& member : alliance.members) {
            const Role* role = context.findPlayer(member.userID);
            if (!role || isGone(round.persons, role->userID) ||
                (!role->isSimulated() && role->propNumber(passItem) < 1))
                continue;
            members.push_back({role, &alliance, member.position, scoreOf(context, round, *role, at)});
        }
    }
    std::ranges::sort(members, {}, [](const Member& it) { return std::pair(-it.score, it.role->userID); });
    return members;
}

/// The surviving alliances by the best points of their members, the best first.
std::vector<std::pair<const Alliance*, Amount>> alliancesOf(const std::vector<Member>& members)
{
    std::vector<std::pair<const Alliance*, Amount>> rows;
    for (const Member& member : members)
        if (std::ranges::find(rows, member.alliance, &std::pair<const Alliance*, Amount>::first) == rows.end())
            rows.emplace_back(member.alliance, member.score);
    return rows;
}

void settle(const Context& context, EliminationRound& round, const EliminationRow& row)
{
    const std::vector<Member> before = survivorsAt(context, round, row.outTime);
    const auto alliancesBefore = alliancesOf(before);
    const int spared = placesSpared(row.outType, row.outNum);
    for (int index = spared; index < std::ssize(before); ++index)
        round.persons.push_back({before[index].role->userID, index + 1, before[index].score});
    const std::vector<Member> after(before.begin(), before.begin() + std::min<int>(spared, std::ssize(before)));
    const auto alliancesAfter = alliancesOf(after);
    int place = static_cast<int>(alliancesAfter.size());
    for (const auto& [alliance, score] : alliancesBefore)
        if (std::ranges::find(alliancesAfter, alliance, &std::pair<const Alliance*, Amount>::first) ==
            alliancesAfter.end())
            round.alliances.push_back({alliance->allianceID, ++place, score});
    round.settled.push_back(row.outTime);
    round.roundStart = row.outTime;
    round.base.clear();
    for (const Member& member : after)
        if (!member.role->isSimulated())
            round.base[member.role->userID] = tribunal::pointsOf(context, *member.role, activeType);
    round.isOver = alliancesAfter.size() <= 1;
}

/// Settles every elimination that is due, in table order, until one alliance is left.
EliminationRound& roundOf(const Context& context, const ActiveTimeDetail& schedule)
{
    EliminationRound& round = context.world<EliminationRound>();
    if (round.round != schedule.aStart)
        round = {.round = schedule.aStart, .roundStart = schedule.aStart};
    for (const EliminationRow& row : context.table<EliminationRow>().rows()) {
        if (round.isOver || context.now() < row.outTime || row.outTime > schedule.aEnd)
            break;
        if (std::ranges::count(round.settled, row.outTime) == 0)
            settle(context, round, row);
    }
    return round;
}

ActiveTimeDetail openSchedule(const Context& context)
{
    const auto schedule = scheduleOf(context);
    // Past its end the event's screens have nothing to show: the player is sent back to the mansion.
    if (!schedule || !getIsOpen(schedule, context.now()))
        refuse("Событие завершено", Stat::eventRefused);
    return *schedule;
}

Value personRow(const Role& role, int position, Amount score, int place, int allianceID)
{
    return Value::list(role.areaType, role.nickName,
                       std::to_string(role.officeLV) + "_" + std::to_string(role.figureID), score, role.userID,
                       std::to_string(role.honorID) + "_" + std::to_string(position), place, allianceID);
}

Value allianceRow(const Alliance& alliance, Amount score, int place)
{
    return Value::list(alliance.areaType, alliance.name, place, score, alliance.allianceID, alliance.lv * sizePerLevel);
}

/// The survivors of both lists, and whether the event is decided.
Value standings(const Context& context, const EliminationRound& round, Value answer)
{
    const std::vector<Member> members = survivorsAt(context, round, context.now());
    answer.set("rank", Value::listOf(members, [](const Member& it) {
                   return personRow(*it.role, it.position, it.score, 0, it.alliance->allianceID);
               }));
    answer.set("allianceRank", Value::listOf(alliancesOf(members),
                                             [](const auto& it) { return allianceRow(*it.first, it.second, 0); }));
    return answer;
}

const Alliance* allianceFor(const Context& context, int allianceID)
{
    const auto& all = alliances(context);
    const auto found = all.find(allianceID);
    return found == all.end() ? nullptr : &found->second;
}

Value eliminatedPersons(const Context& context, const EliminationRound& round)
{
    Value rows = Value::list();
    for (const Gone& gone : round.persons)
        if (const Role* role = context.findPlayer(gone.id)) {
            const Alliance* alliance = allianceOf(context, gone.id);
            const AllianceMember* member = alliance ? alliance->member(gone.id) : nullptr;
            rows.push(personRow(*role, member ? member->position : 4, gone.score, gone.place,
                                alliance ? alliance->allianceID : 0));
        }
    return rows;
}

Value eliminatedAlliances(const Context& context, const EliminationRound& round)
{
    Value rows = Value::list();
    for (const Gone& gone : round.alliances)
        if (const Alliance* alliance = allianceFor(context, gone.id))
            rows.push(allianceRow(*alliance, gone.score, gone.place));
    return rows;
}

/// Every answer of the event tells whether it is decided, and the digests of both eliminated lists.
Value wrapped(const Context& context, const EliminationRound& round, Value answer)
{
    answer.set("gameOver", Value::list(int{round.isOver}));
    answer.set("md5", Value::list(cipher::md5(eliminatedPersons(context, round).dump()),
                                  cipher::md5(eliminatedAlliances(context, round).dump())));
    return answer;
}

/// The event's duel answers carry each book of a servant as its attribute number, whose sum he strikes by.
void sendAttributeNumbers(const TableSet& tables, Value& answer, std::string_view key)
{
    if (!answer[key].isList())
        return;
    Value& books = answer.slot(key).editItems().at(2);
    if (!books.isList())
        return;
    books = Value::listOf(books.map(Book::from), [&](const Book& book) {
        return Value(getBookAttrs(tables, std::vector<Book>{book}).total());
    });
}

/// The visits name the member attacked, and each enemy's points of the event and his alliance.
void describeVisits(Request& request, const EliminationRound& round, Value& answer)
{
    for (Value& row : answer.slot("defend").editItems())
        row.push(request.role().userID);
    for (Value& row : answer.slot("enemy").editItems()) {
        const int userID = row.at(1).int32Or(0);
        const Role* enemy = request.findPlayer(userID);
        const Alliance* alliance = allianceOf(request, userID);
        row.editItems().at(2) = Value(enemy ? scoreOf(request, round, *enemy, request.now()) : 0);
        row.push(alliance ? alliance->allianceID : 0);
    }
}

/// The entry's score is the round's, not the duels' alone.
constexpr std::size_t scoreField = 5, noticeField = 9;

Value enter(Request& request)
{
    const ActiveTimeDetail schedule = openSchedule(request);
    const EliminationRound& round = roundOf(request, schedule);
    const Alliance* alliance = allianceOf(request, request.role().userID);
    tribunal::Arena arena = tribunal::Arena::of(request, activeType);
    Value info = tribunal::entryInfo(request, arena);
    info.editItems()[scoreField] = Value(scoreOf(request, round, request.role(), request.now()));
    // The notices come with the entry, as in the server's own tribunal.
    info.editItems()[noticeField] = tribunal::noticeRows(request, arena);
    info.push(alliance ? alliance->allianceID : 0);
    return wrapped(request, round, standings(request, round, {{"info", info}}));
}

Value ranking(Request& request)
{
    const EliminationRound& round = roundOf(request, openSchedule(request));
    return wrapped(request, round, standings(request, round, Value::record()));
}

Value eliminated(Request& request)
{
    const EliminationRound& round = roundOf(request, openSchedule(request));
    return wrapped(request, round,
                   {{"outRank", eliminatedPersons(request, round)}, {"outRankA", eliminatedAlliances(request, round)}});
}

/// The place by which a claim is judged: among the survivors, else the place of leaving.
int placeOf(const Context& context, const EliminationRound& round, int id, bool isAlliance)
{
    const std::vector<Gone>& gone = isAlliance ? round.alliances : round.persons;
    if (const auto found = std::ranges::find(gone, id, &Gone::id); found != gone.end())
        return found->place;
    const std::vector<Member> members = survivorsAt(context, round, context.now());
    if (isAlliance) {
        const auto rows = alliancesOf(members);
        const auto found = std::ranges::find_if(rows, [=](const auto& it) { return it.first->allianceID == id; });
        return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
    }
    const auto found = std::ranges::find_if(members, [=](const Member& it) { return it.role->userID == id; });
    return found == members.end() ? 0 : static_cast<int>(found - members.begin()) + 1;
}

Value claim(Request& request, bool isAlliance)
{
    const ActiveTimeDetail schedule = openSchedule(request);
    const EliminationRound& round = roundOf(request, schedule);
    const auto phase = getWeedNumTime(schedule, request.table<EliminationRow>().rows(), 0, round.isOver, request.now());
    require(phase && phase->phase == Phase::over, "Награды выдаются после окончания события");
    EliminationClaims& claims = claimsOf(request, schedule);
    bool& claimed = isAlliance ? claims.alliance : claims.personal;
    require(!claimed, "Награда уже получена");
    Awards awards;
    if (isAlliance) {
        const Alliance* alliance = allianceOf(request, request.role().userID);
        require(alliance, "Вы не состоите в союзе");
        const int place = placeOf(request, round, alliance->allianceID, true);
        const AllianceMember* member = alliance->member(request.role().userID);
        const int position = member && member->position == 1 ? 1 : 4;
        for (const EliminationAllianceAwardRow& band : request.table<EliminationAllianceAwardRow>().rows())
            if (band.min <= place && place <= band.max)
                if (const Awards* found = band.awardOf(position))
                    awards = *found;
    } else {
        const int place = placeOf(request, round, request.role().userID, false);
        if (const auto* row = request.tables().find<MultiPerRankAwardRow>(activeType))
            for (const RankBand& band : row->rankDetail)
                if (band.min <= place && place <= band.max)
                    awards = band.rewardFormat;
    }
    require(!awards.empty(), "Ваше место не получает награды");
    claimed = true;
    return {{"reward", request.grant(awards)}};
}

/// The hub's row of the tribunal carries its own claims and pass.
void amendHub(Request& request, Value& answer)
{
    const auto schedule = scheduleOf(request);
    if (!schedule)
        return;
    const EliminationClaims& claims = claimsOf(request, *schedule);
    for (Value& row : answer.slot("rankInfo").editItems())
        if (row.at(1).int32Or(0) == activeType)
            row = Value::list(activeType, Value::list(int{claims.alliance}, int{claims.personal}), passItem);
}

/// Sends the player out at a set place, and with a second place his alliance too, its other members just after him.
void leaveAt(Context& context, int personPlace, std::optional<int> alliancePlace)
{
    const auto schedule = scheduleOf(context);
    if (!schedule)
        return;
    EliminationRound& round = roundOf(context, *schedule);
    const Role& role = context.role();
    const auto leave = [&](const Role& member, int place) {
        if (!isGone(round.persons, member.userID))
            round.persons.push_back({member.userID, place, scoreOf(context, round, member, context.now())});
    };
    leave(role, personPlace);
    const Alliance* alliance = allianceOf(context, role.userID);
    if (!alliance || !alliancePlace || isGone(round.alliances, alliance->allianceID))
        return;
    int place = personPlace;
    for (const AllianceMember& member : alliance->members)
        if (const Role* other = context.findPlayer(member.userID); other && other->userID != role.userID)
            leave(*other, ++place);
    round.alliances.push_back({alliance->allianceID, *alliancePlace, scoreOf(context, round, role, context.now())});
}

/// The player's score in the personal standings, or his alliance's in theirs, as the standings give it at this moment;
/// none where he or it has left them, or never entered.
std::optional<Amount> ownStanding(const Context& context, bool isAlliance)
{
    const auto schedule = scheduleOf(context);
    if (!schedule)
        return std::nullopt;
    const std::vector<Member> members = survivorsAt(context, roundOf(context, *schedule), context.now());
    const int userID = context.role().userID;
    if (!isAlliance) {
        const auto found = std::ranges::find(members, userID, [](const Member& it) { return it.role->userID; });
        return found == members.end() ? std::nullopt : std::optional(found->score);
    }
    const Alliance* own = allianceOf(context, userID);
    for (const auto& [alliance, score] : alliancesOf(members))
        if (own && alliance->allianceID == own->allianceID)
            return score;
    return std::nullopt;
}

/// Those who have left the contest fight no more, the series they had begun included.
void requireStillIn(const Context& context)
{
    if (const auto schedule = scheduleOf(context))
        require(!isGone(roundOf(context, *schedule).persons, context.role().userID), "Вы уже выбыли из состязания");
}

void seedVeteran(Context& context)
{
    context.grant(AwardEntry::item(passItem));
    context.state<EliminationClaims>().lead = veteranLead;
}

} // namespace

void registerEliminationTribunal(Registry& registry)
{
    registry.open({"isOpenJueDiYaMen", "isJuediOnekey"});
    registry.amend(::crossRank::enterHub.code, amendHub);
    servantDuel::Commands duels = servantDuel::eliminationCommands;
    // The entry and the standings are the event's own.
    const std::string_view entry = duels[0], standings = duels[9];
    duels[0] = duels[9] = "";
    tribunal::registerTribunalCommands(registry, activeType, duels, false, requireStillIn);
    // The dispatch and the pre-fight data describe the player's servant, a duel the rival's.
    const std::string_view described[] = {duels[2], duels[3]}, fought = duels[4], visits = duels[7];
    for (const std::string_view cmd : duels)
        if (!cmd.empty())
            registry.amend(cmd, [=](Request& request, Value& answer) {
                const EliminationRound& round = roundOf(request, openSchedule(request));
                if (cmd == visits)
                    describeVisits(request, round, answer);
                answer = wrapped(request, round, std::move(answer));
                if (std::ranges::count(described, cmd) > 0)
                    sendAttributeNumbers(request.tables(), answer, "servant");
                if (cmd == fought)
                    sendAttributeNumbers(request.tables(), answer, "enemyServant");
            });
    registry.on(entry, enter);
    registry.on(standings, ranking);
    registry.on(eliminationTribunal::eliminated, eliminated);
    registry.on(eliminationTribunal::claimPersonalReward, [](Request& request) { return claim(request, false); });
    registry.on(eliminationTribunal::claimServerReward, [](Request& request) { return claim(request, true); });
    registry.crossAddress(activeType, "/crossJuedi");
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.figure("eliminationScore",
                    [](const Context& context, const Arguments&) { return ownStanding(context, false); });
    registry.figure("eliminationAllianceScore",
                    [](const Context& context, const Arguments&) { return ownStanding(context, true); });
    // A journey's series that completed a streak and left its cards undrawn: `eliminationStreak WINS`.
    registry.control("eliminationStreak", [](Context& context, const Arguments& args) {
        tribunal::Hall& hall = context.state<tribunal::Halls>().byArena[activeType];
        hall.comboDue = static_cast<int>(numberAt(args, 0));
        hall.haveReceive = false;
    });
    // A journey's player placed far down when the event ends: `eliminationPlace PLACE [ALLIANCE_PLACE]`.
    registry.control("eliminationPlace", [](Context& context, const Arguments& args) {
        leaveAt(context, static_cast<int>(numberAt(args, 0)),
                args.size() > 1 ? std::optional(static_cast<int>(numberAt(args, 1))) : std::nullopt);
    });
    // A journey's player who starts each round behind: `eliminationLead POINTS`.
    registry.control("eliminationLead", [](Context& context, const Arguments& args) {
        context.state<EliminationClaims>().lead = static_cast<Amount>(numberAt(args, 0));
    });
}

} // namespace server
