// The universal events. Each server has one target a day for each event, which its players and the simulated ones
// wear down within the day's hours; every use of an event item scores its points for the player and his alliance.
// The ranks settle after the event, and the packs are paid by what the player recharged while it ran.
#include "rules/multiActive.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/eventRankings.hpp"
#include "rules/allianceRules.hpp"
#include "rules/commands/multiActive.hpp"
#include "rules/commands/requests.hpp"
#include "rules/eventShop.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace server {
namespace {

using namespace multiActive;

/// The target's health at each day's opening.
constexpr Amount targetHealth = 60000;
/// What the simulated players of a server take from the target in an hour of the day's hours.
constexpr Amount simulatedHourlyDamage = 4000;
/// What an ordinary simulated player scores in an hour of the event.
constexpr Amount simulatedHourlyScore = 120;
// The short list goes with each answer about the target, the long one with the ranking command.
constexpr int topPlaces = 10, listedPlaces = 100;
constexpr std::size_t noticesSent = 6;
/// Coins for each point of a use; a use's further reward comes one time in `luckyOdds`.
constexpr Amount coinsPerPoint = 20;
constexpr double luckyOdds = 0.25;
constexpr AwardEntry luckyReward = AwardEntry::item(5, 1);
/// Paid to whoever brings the target down.
constexpr AwardEntry killerReward = AwardEntry::resource(Resource::gold, 100);
using russian::unranked;
constexpr std::string_view overText = "Событие завершено";
/// Of the mansion's entry: the events whose rank reward waits.
constexpr int redEventsPosition = 21;

/// A player's part in one round of an event.
struct Part {
    /// The round's `aStart`.
    Seconds round = 0;
    // The balance that exchange spends. Using an item raises it together with `score`.
    Amount points = 0;
    // What the rankings go by. Spending points in exchange leaves it alone, so buying from the
    // shop cannot cost a place.
    Amount score = 0;
    // Times each exchange was made, by exchangeID, and below it times each pack was bought, by
    // packID. Both are held against the limits of their rows for the whole round, not for a day.
    std::map<int, int> exchanged;
    std::map<int, int> bought;
    // Gold bought while the event ran. Recharge packs compare it with their price but do not
    // deduct it, so one sum can unlock several packs.
    Amount recharged = 0;
    std::set<int> packsClaimed;
    // Ranking kinds whose reward is taken, stored as the integer values of RankKind.
    std::set<int> kindsClaimed;

    SAVED(round, points, score, exchanged, bought, recharged, packsClaimed, kindsClaimed)
};

// The role's parts by the event's `smallType`. An entry may belong to an earlier round, so reads
// must compare `round` or go through partOf.
struct Parts {
    std::map<int, Part> byEvent;

    SAVED(byEvent)
};

struct Notice {
    std::string name;
    int propID = 0;
    AwardEntry reward;

    SAVED(name, propID, reward)
};

/// One server's target of one event on one day.
struct Target {
    int day = 0;
    /// What the real players took from it.
    Amount dealt = 0;
    // Notices of lucky uses by real players, oldest first. They go when the target is replaced on
    // a new day.
    std::deque<Notice> notices;

    SAVED(day, dealt, notices)
};

// World state shared by the players of a server, unlike Parts, which each role holds for himself.
struct Targets {
    /// By server, then by event.
    std::map<int, std::map<int, Target>> byArea;

    SAVED(byArea)
};

// Null when the schedule group is absent or does not hold the event, so callers must check before
// using it.
const ActiveTimeDetail* findSchedule(const Context& context, int activeID)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->find(activeID) : nullptr;
}

std::vector<ActiveTimeDetail> schedules(const Context& context)
{
    const auto* group = context.tables().find<ActiveTimeRow>(scheduleGroup);
    return group ? group->activeDetail : std::vector<ActiveTimeDetail>();
}

// The gate for the player's commands. An event is accepted while it is shown, both ends included,
// which can be longer than it runs; commands that need it running or settled check that
// themselves.
const ActiveTimeDetail& scheduleOf(const Request& request)
{
    const ActiveTimeDetail* schedule = findSchedule(request, request.integer("activityID"));
    require(schedule && schedule->shownFrom <= request.now() && request.now() <= schedule->shownUntil,
            "Событие не найдено");
    return *schedule;
}

bool isOver(const ActiveTimeDetail& schedule, Seconds now)
{
    return eventPhase::getTimeStatus(schedule, now, phasesOf(schedule.smallType)).state == eventPhase::Daily::over;
}

// Strictly later than the settling moment: in that very second the ranks do not yet count as
// settled.
bool isSettled(const ActiveTimeDetail& schedule, Seconds now)
{
    return eventPhase::settledAt(schedule) < now;
}

// Gives the caller's part in the current round, for reading or changing. A part whose `round`
// differs from `aStart` belongs to an earlier run and is replaced by an empty one, which drops its
// unspent points, limits and claims. This writes to the state even through a const Context.
Part& partOf(const Context& context, const ActiveTimeDetail& schedule)
{
    Part& part = context.state<Parts>().byEvent[schedule.smallType];
    if (part.round != schedule.aStart)
        part = {.round = schedule.aStart};
    return part;
}

// Scores for simulated players are computed from the clock and nothing is stored for them. Real
// players are read from their own saved state without resetting it, so a part left from another
// round counts as 0.
Amount scoreOf(const Context& context, const Role& role, const ActiveTimeDetail& schedule)
{
    if (role.isSimulated()) {
        // From 20 to 180 per cent of the ordinary pace, and another in each event.
        const Amount zeal = 20 + (Amount{role.userID} * 41 + Amount{schedule.smallType} * 23) % 161;
        // Clamping gives 0 before the start and freezes the score after the end, which keeps the
        // settled ranks still.
        const Seconds run = std::clamp(context.now(), schedule.aStart, schedule.aEnd) - schedule.aStart;
        // Whole hours count. Player 100 in event 3 has a zeal of 20 + (4100 + 69) % 161 = 164, so
        // ten hours give 120 * 10 * 164 / 100 = 1968.
        return simulatedHourlyScore * (run / secondsPerHour) * zeal / 100;
    }
    const auto& parts = role.states.get<Parts>().byEvent;
    const auto found = parts.find(schedule.smallType);
    return found != parts.end() && found->second.round == schedule.aStart ? found->second.score : 0;
}

// Ranks the players of the asking role's server. Those without a score are left out and so have no
// place; equal scores keep the order in which the context lists the players.
std::vector<Scored<const Role*>> playersOf(const Context& context, const ActiveTimeDetail& schedule)
{
    std::vector<Scored<const Role*>> ranked;
    for (const Role* role : context.players(context.role().areaType))
        if (const Amount score = scoreOf(context, *role, schedule); score > 0)
            ranked.push_back({role, score});
    std::ranges::stable_sort(ranked, std::greater{}, &Scored<const Role*>::score);
    return ranked;
}

// Derived from the members' scores at each call, so there is no separate alliance total to keep in
// step with them.
std::vector<Scored<const Alliance*>> alliancesOf(const Context& context, const ActiveTimeDetail& schedule)
{
    return alliancesByMembers(context, [&](const Role& role) { return scoreOf(context, role, schedule); });
}

// This overload and the next let rowsOf serve players and alliances with one template.
std::string nameOf(const Role* role)
{
    return role->nickName;
}

std::string nameOf(const Alliance* alliance)
{
    return alliance->name;
}

/// A place, or the words for none.
Value placeValue(int place)
{
    return place > 0 ? Value(place) : Value(unranked);
}

// Rows are [name, 0, score] in order of place, at most `count` of them. The place itself is not
// sent, since the position in the list tells it.
template <class Who>
Value rowsOf(const std::vector<Scored<Who>>& ranked, int count)
{
    Value rows = Value::list();
    for (std::size_t index = 0; index < ranked.size() && index < static_cast<std::size_t>(count); ++index)
        rows.push(Value::list(nameOf(ranked[index].who), 0, ranked[index].score));
    return rows;
}

// Where the asking role and his alliance stand, along with both full rankings. The defaults
// describe a role with no place and no alliance; `alliance` is null in that case.
struct Places {
    int personal = 0;
    Amount personalScore = 0;
    const Alliance* alliance = nullptr;
    int alliancePlace = 0;
    Amount allianceScore = 0;
    std::vector<Scored<const Role*>> players;
    std::vector<Scored<const Alliance*>> alliances;
};

// Builds both rankings anew from the current scores, so call it after any change to a score that
// the answer should show.
Places placesOf(const Context& context, const ActiveTimeDetail& schedule)
{
    Places places{.players = playersOf(context, schedule), .alliances = alliancesOf(context, schedule)};
    places.personal = placeOf(places.players, static_cast<const Role*>(&context.role()));
    places.personalScore = scoreOf(context, context.role(), schedule);
    places.alliance = allianceOf(context, context.role().userID);
    if (places.alliance) {
        places.alliancePlace = placeOf(places.alliances, places.alliance);
        // Places count from 1 and the vector from 0. An alliance whose place is 0 is not in the
        // list, and its score stays 0.
        if (places.alliancePlace > 0)
            places.allianceScore = places.alliances[places.alliancePlace - 1].score;
    }
    return places;
}

// Replaces a target left from another day, so full health returns on the first touch of a new day
// without any timer. Callers share the stored object, and a change to `dealt` is seen by the whole
// server.
Target& targetOf(Context& context, const ActiveTimeDetail& schedule)
{
    Target& target = context.world<Targets>().byArea[context.role().areaType][schedule.smallType];
    if (target.day != context.day())
        target = {.day = context.day()};
    return target;
}

/// The hours of today's playing time that have passed, in which the simulated players have thrown theirs.
Seconds hoursPlayed(const ActiveTimeDetail& schedule, Seconds now)
{
    const Seconds opening = eventPhase::openingOf(schedule, now);
    const Seconds closing = eventPhase::closingOf(schedule, now);
    // Before the opening the difference is negative and becomes 0; after the closing it stops
    // growing. For hours from 10:00 to 22:00, 12:59 gives 2 and 23:00 gives 12.
    return std::max<Seconds>(std::min(now, closing) - opening, 0) / secondsPerHour;
}

// Health is computed at each call, not stored: after five hours and 1500 points from real players
// it is 60000 - 20000 - 1500 = 38500. The floor of 0 hides any excess damage. Fifteen full hours
// of simulated damage are enough to bring it down alone.
Amount healthOf(Context& context, const ActiveTimeDetail& schedule)
{
    const Amount simulated = simulatedHourlyDamage * hoursPlayed(schedule, context.now());
    return std::max<Amount>(targetHealth - simulated - targetOf(context, schedule).dealt, 0);
}

const BuyItemRow& itemsOf(const Context& context, int activeID)
{
    return required(context.tables().find<BuyItemRow>(activeID), "Событие не найдено");
}

/// The simulated players' notices of today's hours, one an hour, and then those of the real players.
Value noticesOf(Context& context, const ActiveTimeDetail& schedule)
{
    std::vector<Notice> notices;
    const auto& items = itemsOf(context, schedule.smallType).buy;
    const auto players = context.players(context.role().areaType);
    // An event without items yields no simulated notices, and the check also keeps the modulo
    // below from dividing by zero.
    for (Seconds hour = 0; hour < hoursPlayed(schedule, context.now()) && !items.empty(); ++hour) {
        // Adding the day shifts the rotation by one from day to day. On day 100, hour 2 gives 102,
        // which among 40 players picks index 22 and among 5 items index 2. The same hour gives the
        // same notice on every request as long as those lists stay the same.
        const auto index = static_cast<std::size_t>(hour + context.day());
        const Role* player = players[index % players.size()];
        // An hour whose turn falls on a real player is passed over, so that nobody is shown a
        // reward he did not win.
        if (player->isSimulated())
            notices.push_back({player->nickName, items[index % items.size()].propID, luckyReward});
    }
    for (const Notice& notice : targetOf(context, schedule).notices)
        notices.push_back(notice);
    // Keeps the end of the list: of nine notices, the last six start at index 3. Real players'
    // notices were added last, so they push the simulated ones out first.
    const std::size_t first = notices.size() > noticesSent ? notices.size() - noticesSent : 0;
    Value sent = Value::list();
    for (std::size_t index = first; index < notices.size(); ++index)
        sent.push(Value::list(notices[index].name, notices[index].propID, toValue(Awards{notices[index].reward})));
    return sent;
}

/// [health, [place, score], [alliance's name, place, score]], with the top places and the notices.
Value targetAnswer(Context& context, const ActiveTimeDetail& schedule, Value info)
{
    const Places places = placesOf(context, schedule);
    Value head =
        Value::list(healthOf(context, schedule), Value::list(placeValue(places.personal), places.personalScore),
                    Value::list(places.alliance ? places.alliance->name : "", placeValue(places.alliancePlace),
                                places.allianceScore));
    // Whatever the command adds follows the three fixed entries. intoTarget adds nothing, while
    // use appends its reward, points and kill result, so the order there is part of the answer's
    // format.
    for (const Value& more : info.items())
        head.push(more);
    return {{"info", head},
            {"rank", rowsOf(places.players, topPlaces)},
            {"aRank", rowsOf(places.alliances, topPlaces)},
            {"notice", noticesOf(context, schedule)}};
}

Value pairsOf(const std::map<int, int>& counts)
{
    Value pairs = Value::list();
    for (const auto& [id, times] : counts)
        pairs.push(Value::list(id, times));
    return pairs;
}

Value enter(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    Part& part = partOf(request, schedule);
    return {{"info", Value::list(part.points)},
            {"exchange", pairsOf(part.exchanged)},
            {"buy", pairsOf(part.bought)},
            {"charge", Value::list(part.recharged, Value::listOf(part.packsClaimed))}};
}

Value intoTarget(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    return targetAnswer(request, schedule, Value::list());
}

// Spends one event item: scores it, damages the target, pays the rewards and answers with the new
// standing. The checks come before payItem, so a refused use costs no item.
Value use(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    require(!isOver(schedule, request.now()), std::string(overText));
    // The event as a whole may be running while today's hours have not begun or have already
    // closed, hence a second check after isOver.
    const UseWindow window = useWindow(schedule, request.now());
    require(window != UseWindow::notBegun, "Сегодняшнее событие ещё не началось");
    require(window != UseWindow::closed, "Сегодняшнее событие завершено");
    const int propID = request.integer("propID");
    const auto& items = itemsOf(request, schedule.smallType).buy;
    const auto item = std::ranges::find(items, propID, &EventItem::propID);
    require(item != items.end(), "Этот предмет не относится к событию");
    request.payItem(propID);

    Part& part = partOf(request, schedule);
    // The same amount goes to the balance and to the ranking score; from here on only the balance
    // can be spent.
    part.points += item->integral;
    part.score += item->integral;
    // Must be read before `dealt` grows, because the kill is recognised by comparing health on
    // both sides of this hit.
    const Amount before = healthOf(request, schedule);
    Target& target = targetOf(request, schedule);
    target.dealt += item->integral;
    // True for the one hit that takes health from above 0 to 0. With 30 left, an item worth 50
    // kills; the next use finds 0 beforehand and does not. If the simulated damage finishes the
    // target, nobody gets the killer's reward.
    const bool isKiller = before > 0 && healthOf(request, schedule) == 0;

    // An item worth 10 points pays 200 coins, whether or not the target still stands.
    Awards rewards{AwardEntry::resource(Resource::money, item->integral * coinsPerPoint)};
    if (request.random().chance(luckyOdds)) {
        rewards.push_back(luckyReward);
        target.notices.push_back({request.role().nickName, propID, luckyReward});
    }
    if (isKiller)
        rewards.push_back(killerReward);
    // A use against a fallen target is still accepted, scored and rewarded; the text tells the
    // player so. Otherwise it is empty.
    const std::string killText =
        before > 0 ? std::string() : "Цель уже повержена сегодня. Баллы засчитаны, приходите завтра!";
    const Value granted = request.grant(rewards);
    // The answer is built last, so its health, places and notices already include this use.
    return targetAnswer(request, schedule, Value::list(granted, 0, part.points, isKiller ? 1 : 0, killText));
}

// The last place that earns a reward, or 0 when the event has no reward row of this kind, which
// leaves every place unpaid in stateOf.
int lastPlace(const Context& context, int activeID, RankKind kind)
{
    if (kind == RankKind::personal) {
        const auto* row = context.tables().find<OnceAwardRow>(activeID);
        return row ? lastPaidPlace({row->rankDetail.begin(), row->rankDetail.end()}) : 0;
    }
    const auto* row = context.tables().find<AllianceAwardRow>(activeID);
    return row ? lastPaidPlace({row->rankDetail.begin(), row->rankDetail.end()}) : 0;
}

// The claimed mark is checked first, so a taken reward stays shown as taken whatever the place is
// now. Otherwise the ranks must be settled and the place lie between 1 and the last paid one;
// place 0 means unranked and does not qualify.
ClaimState stateOf(Context& context, const ActiveTimeDetail& schedule, RankKind kind, int place)
{
    if (partOf(context, schedule).kindsClaimed.contains(static_cast<int>(kind)))
        return ClaimState::claimed;
    const bool isPaid = place > 0 && place <= lastPlace(context, schedule.smallType, kind);
    return isSettled(schedule, context.now()) && isPaid ? ClaimState::claimable : ClaimState::unmet;
}

Value myStates(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    const Places places = placesOf(request, schedule);
    const auto row = [&](RankKind kind, int place) {
        return Value::list(placeValue(place), static_cast<int>(stateOf(request, schedule, kind, place)));
    };
    return {
        {"my", Value::list(row(RankKind::personal, places.personal), row(RankKind::alliance, places.alliancePlace))}};
}

// Sends up to a hundred rows, yet `my` is found in the full ranking, so a player at place 150
// still sees his place.
Value rankList(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    const RankKind kind = request.choice("rankType", RankKind::personal, RankKind::alliance);
    const Places places = placesOf(request, schedule);
    if (kind == RankKind::personal)
        return {{"my", Value::list(placeValue(places.personal), places.personalScore, request.role().nickName)},
                {"rank", rowsOf(places.players, listedPlaces)}};
    return {{"my", Value::list(placeValue(places.alliancePlace), places.allianceScore,
                               places.alliance ? places.alliance->name : "")},
            {"rank", rowsOf(places.alliances, listedPlaces)}};
}

// Both ends of a band are included. The band is returned by value because claim passes a temporary
// vector, and a pointer into it would dangle.
std::optional<PlaceBand> bandOf(const std::vector<PlaceBand>& bands, int place)
{
    const auto found = std::ranges::find_if(
        bands, [place](const PlaceBand& band) { return band.minRank <= place && place <= band.maxRank; });
    return found != bands.end() ? std::optional(*found) : std::nullopt;
}

// Pays the ranking reward of one kind once in a round. The place is worked out anew here, which
// relies on scores standing still after the event ends.
Value claim(Request& request, RankKind kind)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    require(isSettled(schedule, request.now()), "Время получения награды ещё не наступило");
    // Stricter than scheduleOf, which still accepts the very second of `shownUntil`. flagClaimable
    // uses the same bound, so the dot goes out when claiming closes.
    require(request.now() < schedule.shownUntil, "Этап получения наград завершён");
    const Places places = placesOf(request, schedule);
    const int place = kind == RankKind::personal ? places.personal : places.alliancePlace;
    const ClaimState state = stateOf(request, schedule, kind, place);
    require(state != ClaimState::claimed, "Награда уже получена");
    require(state == ClaimState::claimable, "Условия получения награды ещё не выполнены");
    Awards reward;
    if (kind == RankKind::personal) {
        const auto& bands = request.tables().row<OnceAwardRow>(schedule.smallType).rankDetail;
        if (const auto band = bandOf({bands.begin(), bands.end()}, place))
            reward = band->sections.front();
    } else {
        const auto& bands = request.tables().row<AllianceAwardRow>(schedule.smallType).rankDetail;
        // The alliance cannot be null here: a claimable alliance reward needs a place above 0, and
        // placesOf gives one only to a role with an alliance.
        const AllianceMember* member = places.alliance->member(request.role().userID);
        const bool isHead = member && member->position == static_cast<int>(allianceRules::Position::head);
        // With two sections the head takes the first and the other members the second; a single
        // section serves both. A role not found among the members counts as an ordinary one.
        if (const auto band = bandOf({bands.begin(), bands.end()}, place); band && !band->sections.empty())
            reward = band->sections.at(isHead || band->sections.size() == 1 ? 0 : 1);
    }
    // Marked for this role and this kind, so each member claims the alliance's reward for himself,
    // and the personal one stays separate.
    partOf(request, schedule).kindsClaimed.insert(static_cast<int>(kind));
    return {{"reward", request.grant(reward)}};
}

Value buyPack(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    const auto& packs = required(request.tables().find<NewMultiActivityRow>(schedule.smallType), "Событие не найдено");
    const int packID = request.integer("packageID");
    const auto pack = std::ranges::find(packs.buyPack, packID, &Pack::packID);
    require(pack != packs.buyPack.end(), "Набор не найден");
    Part& part = partOf(request, schedule);
    // Packs for recharge cost nothing here: `price` is the sum to have recharged, and each is
    // given once a round. This branch returns before the isOver check, so an earned pack can still
    // be taken after the event while it is shown.
    if (pack->packType == PackType::forRecharge) {
        require(!part.packsClaimed.contains(packID), "Награда уже получена");
        require(part.recharged >= pack->price, "Пополните счёт, чтобы получить эти награды");
        part.packsClaimed.insert(packID);
        return {{"reward", request.grant(pack->rewardFormat)}};
    }
    const auto price = pack->priceEntry();
    // A pack for sale whose row yields no price is refused before anything is charged or counted.
    require(price.has_value(), "Этот набор не продаётся");
    require(!isOver(schedule, request.now()), std::string(overText));
    require(!eventShop::isSoldOut(pack->limitTimes, part.bought[packID]), "Достигнут лимит покупок");
    request.pay(*price);
    ++part.bought[packID];
    return {{"reward", request.grant(pack->rewardFormat)}};
}

// Trades points for goods. There is no isOver check, so points left after the event can still be
// spent for as long as it is shown.
Value exchange(Request& request)
{
    const ActiveTimeDetail& schedule = scheduleOf(request);
    const auto& row = required(request.tables().find<ExchangeItemRow>(schedule.smallType), "Событие не найдено");
    const int exchangeID = request.integer("exchangeID");
    const auto found = std::ranges::find(row.exchange, exchangeID, &PointsExchange::exchangeID);
    require(found != row.exchange.end(), "Обмен не найден");
    Part& part = partOf(request, schedule);
    // An exchange not yet made reads as 0 through operator[]. A limit of 3 lets the counts 0, 1
    // and 2 pass and refuses the fourth try.
    require(part.exchanged[exchangeID] < found->limitTimes, "Лимит обменов исчерпан");
    require(part.points >= found->integral, "Не хватает монет лавки");
    part.points -= found->integral;
    ++part.exchanged[exchangeID];
    const Value granted = request.grant(found->exchangeFormat);
    return {{"info", Value::list(part.points, granted.at(1))}};
}

/// The events whose rank reward waits, for the event icons' dots.
void flagClaimable(Request& request, Value& answer)
{
    Value events = Value::list();
    for (const ActiveTimeDetail& schedule : schedules(request)) {
        // Skips events where claim would refuse for time, and those without a personal reward row,
        // before placesOf ranks the whole server.
        if (!isSettled(schedule, request.now()) || request.now() >= schedule.shownUntil ||
            !request.tables().find<OnceAwardRow>(schedule.smallType))
            continue;
        const Places places = placesOf(request, schedule);
        if (stateOf(request, schedule, RankKind::personal, places.personal) == ClaimState::claimable ||
            stateOf(request, schedule, RankKind::alliance, places.alliancePlace) == ClaimState::claimable)
            events.push(schedule.smallType);
    }
    // Written even when the list is empty, so an answer without waiting rewards still has its
    // entry at this position.
    element(answer.slot("info"), redEventsPosition) = std::move(events);
}

// Runs on each purchase and credits the full sum to every event running now, both ends included;
// two events at once both get it. Going through partOf starts a fresh part if this is the player's
// first act in the round.
void countRecharge(Context& context, const Purchase& purchase)
{
    for (const ActiveTimeDetail& schedule : schedules(context))
        if (schedule.aStart <= context.now() && context.now() <= schedule.aEnd)
            partOf(context, schedule).recharged += purchase.gold;
}

} // namespace

void registerMultiActive(Registry& registry)
{
    registry.on(multiActive::enter, enter);
    registry.on(multiActive::intoTarget, intoTarget);
    registry.on(multiActive::use, use);
    registry.on(multiActive::myStates, myStates);
    registry.on(multiActive::rankList, rankList);
    registry.on(multiActive::claimPersonal, [](Request& request) { return claim(request, RankKind::personal); });
    registry.on(multiActive::claimAlliance, [](Request& request) { return claim(request, RankKind::alliance); });
    registry.on(multiActive::buy, buyPack);
    registry.on(multiActive::exchange, exchange);
    registry.figure("multiActivePoints", [](const Context& context, const Arguments& args) {
        const ActiveTimeDetail* schedule = findSchedule(context, static_cast<int>(numberAt(args, 0)));
        // An unknown event reads as 0 instead of failing, and so does the score figure below.
        return schedule ? partOf(context, *schedule).points : 0;
    });
    // By the event and the kind of ranking, as the ranking's request names them.
    registry.figure("multiActiveScore", [](const Context& context, const Arguments& args) {
        const ActiveTimeDetail* schedule = findSchedule(context, static_cast<int>(numberAt(args, 0)));
        if (!schedule)
            return Amount{0};
        const Places places = placesOf(context, *schedule);
        // Any second argument other than the personal kind gives the alliance's score.
        return numberAt(args, 1) == static_cast<Amount>(RankKind::personal) ? places.personalScore
                                                                            : places.allianceScore;
    });
    registry.amend(requests::enterMansion.code, flagClaimable);
    registry.onPurchase(countRecharge);
}

} // namespace server
