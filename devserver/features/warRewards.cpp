// What the alliance war pays: the rank rewards of the qualifiers and of the final, the players outside the contest who
// worship an alliance and earn points by its wins, and the exchange in which those points and the rounds' are spent.
#include "rules/warRewards.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/features/alliances.hpp"
#include "devserver/features/warState.hpp"
#include "rules/commands/war.hpp"
#include "rules/eventShop.hpp"

namespace server {
namespace {

using namespace war;

// Sent as text where a numeric place would stand, so the field holds either a number or this
// string.
constexpr std::string_view unranked = "10000+";
/// A worshipper's points for the alliance's n-th win are n times this.
constexpr Amount worshipPointsPerWin = 10;

Value place(int found)
{
    return found > 0 ? Value(found) : Value(unranked);
}

// Null covers both a player without an alliance and one whose alliance is outside the war.
// `admire` takes null as its permission, `claimRankReward` as a reason to refuse.
const Alliance* ownParticipant(const Context& context)
{
    const Alliance* own = allianceOf(context, context.role().userID);
    return own && takesPart(context, *own) ? own : nullptr;
}

/// The own alliance's qualifier and final places, 0 while unranked.
std::pair<int, int> ownPlaces(const Context& context, const WarTournament& tournament)
{
    // The two places are independent: an alliance that came 12th in the qualifiers and missed the
    // playoff gives {12, 0}.
    const Alliance* own = ownParticipant(context);
    if (!own)
        return {0, 0};
    return {placeOf(qualifierStandingsOf(context, tournament), own->allianceID),
            placeOf(finalStandingsOf(context, tournament), own->allianceID)};
}

bool hasPass(const Context& context)
{
    return context.role().propNumber(passItem) >= 1;
}

/// Whether the reward of that kind may be claimed now by this player.
bool isWaiting(const Context& context, const Schedule& schedule, RewardKind kind, int found, bool isClaimed)
{
    // These are the conditions that `claimRankReward` checks, gathered without refusing, so the
    // two must change together. Place 0 needs its own test because it would pass the upper limit.
    // Only state 1 of the claim window lets a reward through.
    return hasPass(context) && !isClaimed && found > 0 && found <= lowestRewarded(bandsOf(context.tables(), kind)) &&
           schedule.claimWindow(static_cast<int>(kind), context.now()).state == 1;
}

/// The points that the worshipped alliance's wins earn, by match, in the order of the rounds.
std::map<int, Amount> worshipPoints(const Schedule& schedule, const WarTournament& tournament, int allianceID,
                                    Seconds now)
{
    // The amount depends on how many wins came before, so the rounds must be walked in schedule
    // order. Three wins pay 10, 20 and 30, 60 in all; a loss in between does not restart the
    // count. Undecided, lost and undrawn rounds have no entry in the map.
    std::map<int, Amount> points;
    Amount wins = 0;
    for (const WarRoundRow& round : schedule.rounds())
        if (const WarMatch* match = matchOf(tournament, round.warID, allianceID))
            if (resultOf(schedule, *match, allianceID, now) == 1)
                points[match->matchID] = worshipPointsPerWin * ++wins;
    return points;
}

/// A won round whose points wait: of the own alliance for a pass holder, of the worshipped one for a worshipper.
bool hasPointsWaiting(const Context& context, const Schedule& schedule, const WarTournament& tournament)
{
    const WarPlayer& player = playerOf(context);
    const Alliance* own = ownParticipant(context);
    // Three cases: a participant with the pass looks at his own alliance, a participant without it
    // at none, and anyone else at the alliance he worships, which is 0 if he has chosen none.
    const int allianceID = own && hasPass(context) ? own->allianceID : own ? 0 : player.worshipped;
    if (allianceID == 0)
        return false;
    // `holds` has to be tested too, since `resultOf` does not check that the alliance played in
    // the match.
    return std::ranges::any_of(tournament.matches, [&](const WarMatch& match) {
        return match.holds(allianceID) && resultOf(schedule, match, allianceID, context.now()) == 1 &&
               !player.claimedMatches.contains(match.matchID);
    });
}

Value warPlaces(Request& request)
{
    const auto [qualifier, final] = ownPlaces(request, tournamentOf(request));
    return {{"myRank", Value::list(place(qualifier), place(final))}};
}

Value claimRankReward(Request& request)
{
    const Schedule schedule = Schedule::of(request.tables());
    const WarTournament& tournament = tournamentOf(request);
    const auto kind = request.choice("warType", RewardKind::qualifier, RewardKind::final);
    require(hasPass(request), "У вас нет свидетельства об участии");
    const Alliance& own = required(ownParticipant(request), "Ваш союз не участвует в войне союзов");
    WarPlayer& player = playerOf(request);
    // A reference, so that setting `claimed` further down writes the player's own flag for the
    // chosen kind.
    bool& claimed = kind == RewardKind::qualifier ? player.qualifierClaimed : player.finalClaimed;
    require(!claimed, "Награда уже получена");
    require(schedule.claimWindow(static_cast<int>(kind), request.now()).state == 1, "Сейчас награду получить нельзя");
    const auto [qualifier, final] = ownPlaces(request, tournament);
    const int found = kind == RewardKind::qualifier ? qualifier : final;
    // The reward depends on the alliance's place and on the player's position within it. An empty
    // result is turned into a refusal before anything is recorded.
    const Awards reward =
        rewardFor(bandsOf(request.tables(), kind), found, allianceFight::positionIn(own, request.role().userID));
    require(!reward.empty(), "Условия награды не выполнены");
    // Set after the last check, so a refused claim can be tried again, and before the grant, so a
    // repeated request is refused.
    claimed = true;
    return {{"reward", request.grant(reward)}};
}

/// The alliances that may be worshipped: every one of the war, strongest first.
Value admireList(Request& request)
{
    Value rows = Value::list();
    for (const auto& [allianceID, alliance] : alliances(request)) {
        if (!takesPart(request, alliance))
            continue;
        // The head's player may not be found; the row then carries an empty name instead of being
        // dropped.
        const Role* head = request.findPlayer(alliance.head().userID);
        // The sixth field joins level and member count: level 5 with 30 members gives "5_30".
        rows.push(Value::list(alliance.areaType, alliance.name, 0, 0, allianceID,
                              std::to_string(alliance.lv) + "_" + std::to_string(alliance.members.size()), alliance.exp,
                              head ? head->nickName : ""));
    }
    return {{"allianceList", rows}};
}

/// Once, before the first battle, by a player whose own alliance stays out, for the base table's price in gold.
Value admire(Request& request)
{
    const Schedule schedule = Schedule::of(request.tables());
    require(!ownParticipant(request), "Ваш союз участвует в войне союзов");
    // The start of the first round is still allowed; a second later is too late.
    require(request.now() <= schedule.raceTime(1), "После начала войны союзов кланяться нельзя");
    WarPlayer& player = playerOf(request);
    require(player.worshipped == 0, "Вы уже поклонились");
    const Alliance& alliance =
        required(allianceFor(request, request.integer("worshipAllianceID", 1)), "Такого союза нет");
    // The client sends the server along with the id, and the two must agree with the alliance
    // found.
    require(takesPart(request, alliance) && alliance.areaType == request.integer("worshipAreaType"),
            "Этот союз не участвует в войне союзов");
    // Payment comes before the choice is stored, so if it is refused by an exception, `worshipped`
    // stays 0 and the player can try again.
    request.pay(Resource::gold, schedule.base().worshipPrice);
    player.worshipped = alliance.allianceID;
    return {};
}

// Reads the player's choice through `playerOf`, so a worship from an earlier war is gone by then.
// The unset 0 goes through the same lookup as a real id and ends in the refusal.
const Alliance& worshippedAlliance(const Request& request)
{
    return required(allianceFor(request, playerOf(request).worshipped), "Вы ещё не поклонились");
}

/// The worshipped alliance's summary and its rounds: [war, match, claimed, opponent's name, server, result,
/// opponent, points]. An undecided round carries what its win would earn, a lost one nothing.
Value admireLog(Request& request)
{
    const Schedule schedule = Schedule::of(request.tables());
    const WarTournament& tournament = tournamentOf(request);
    const Alliance& alliance = worshippedAlliance(request);
    const WarPlayer& player = playerOf(request);
    const int allianceID = alliance.allianceID;
    // `earned` and `pathOf` judge the matches by the same `resultOf`, so a row with result 1 has
    // an entry here. If the two ever differed, `at` below would throw.
    const std::map<int, Amount> earned = worshipPoints(schedule, tournament, allianceID, request.now());
    Value rows = Value::list();
    int wins = 0;
    for (const PathMatch& it : pathOf(request, schedule, tournament, allianceID)) {
        // The count is raised before the points are worked out. After two wins the next undecided
        // round shows 10 * (2 + 1) = 30, and two undecided rounds both show 30, as neither counts
        // as won yet.
        wins += it.result == 1 ? 1 : 0;
        const Amount points = it.result == 1   ? earned.at(it.match->matchID)
                              : it.result == 0 ? worshipPointsPerWin * (wins + 1)
                                               : 0;
        rows.push(Value::list(it.warID, it.match->matchID, int{player.claimedMatches.contains(it.match->matchID)},
                              it.opponent ? it.opponent->name : "", it.opponent ? it.opponent->areaType : 0, it.result,
                              it.opponentID, points));
    }
    const int found = placeOf(standingsOf(request, tournament), allianceID);
    return {{"info", Value::list(alliance.name, alliance.areaType, alliance.exp, found, wins, 0, rows)}};
}

Value admirePoints(Request& request)
{
    const Schedule schedule = Schedule::of(request.tables());
    const WarTournament& tournament = tournamentOf(request);
    const Alliance& alliance = worshippedAlliance(request);
    const int matchID = request.integer("matchID", 1);
    // The amount is recomputed here and not taken from the client. The map holds only counted wins
    // of the worshipped alliance, so another alliance's match or an undecided one is refused as
    // not won.
    const std::map<int, Amount> earned = worshipPoints(schedule, tournament, alliance.allianceID, request.now());
    const auto won = earned.find(matchID);
    require(won != earned.end(), "Эта битва не выиграна");
    WarPlayer& player = playerOf(request);
    // The insertion is test and record in one: it fails if the match is already in the set.
    // `claimRoundPoints` uses the same set, so a match pays a player once, by whichever way he
    // claims it.
    require(player.claimedMatches.insert(matchID).second, "Награда уже получена");
    player.points += won->second;
    return {{"info", Value::list(won->second)}};
}

Value exchangeEntry(Request& request)
{
    const WarPlayer& player = playerOf(request);
    Value counts = Value::list();
    for (const auto& [exchangeID, times] : player.exchanged)
        counts.push(Value::list(exchangeID, times));
    return {{"info", Value::list(player.points)}, {"exchange", counts}};
}

Value exchange(Request& request)
{
    const WarExchangeRow& row =
        required(request.table<WarExchangeRow>().find(request.integer("exchangeID", 1)), "Нет такого обмена");
    WarPlayer& player = playerOf(request);
    // A first exchange creates its entry with 0 times. The reference then lets the increment below
    // reach the stored count.
    int& times = player.exchanged[row.exchangeID];
    require(eventShop::timesLeft(row.limitTimes, times) > 0, "Лимит обменов исчерпан");
    // The price depends on the exchanges already made, so it must be fixed before `times` is
    // raised.
    const Amount price = eventShop::exchangePrice(row.integral, times);
    require(player.points >= price, "Не хватает монет лавки");
    player.points -= price;
    ++times;
    // The first value is the balance after payment: with 100 points and a price of 30 the client
    // receives 70.
    return {{"info", Value::list(player.points, request.grant(row.rewardFormat))}};
}

} // namespace

// The answer nests as [[qualifier place, final place], [qualifier waiting, final waiting], points
// waiting], the flags being 0 or 1. The tournament is taken as given, so the caller should have it
// from `tournamentOf`.
Value warRankInfo(const Context& context, const WarTournament& tournament)
{
    const Schedule schedule = Schedule::of(context.tables());
    const WarPlayer& player = playerOf(context);
    const auto [qualifier, final] = ownPlaces(context, tournament);
    return Value::list(
        Value::list(place(qualifier), place(final)),
        Value::list(int{isWaiting(context, schedule, RewardKind::qualifier, qualifier, player.qualifierClaimed)},
                    int{isWaiting(context, schedule, RewardKind::final, final, player.finalClaimed)}),
        int{hasPointsWaiting(context, schedule, tournament)});
}

void registerWarRewards(Registry& registry)
{
    registry.on(war::warPlaces, warPlaces);
    registry.on(war::admireList, admireList);
    registry.on(war::admire, admire);
    registry.on(war::admirePoints, admirePoints);
    registry.on(war::claimRankReward, claimRankReward);
    registry.on(war::admireLog, admireLog);
    registry.on(war::exchangeEntry, exchangeEntry);
    registry.on(war::exchange, exchange);
    // Overwrites the balance with the first argument, where the figure of the same name reads it.
    registry.control("warPoints",
                     [](Context& context, const Arguments& args) { playerOf(context).points = numberAt(args, 0); });
}

} // namespace server
