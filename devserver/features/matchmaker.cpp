// The proposals that a player makes for his heirs, and the weddings that come of them.
#include "devserver/features/matchmaker.hpp"

#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/features/inLaws.hpp"
#include "rules/commands/matchmaker.hpp"

#include <algorithm>

namespace server {
namespace matchmaker {
namespace {

constexpr Amount refundPercent = 80;
constexpr int matchmakerBubble = 7;
/// How long simulated players take over a proposal made to one of them, and over one made to all.
constexpr Seconds directDelay = 600, openDelay = secondsPerHour;

// Checks age but not status, because `withdraw` needs an heir who is spoken for. Use
// namedFreeAdult where a new match begins.
Heir& namedAdult(Request& request)
{
    const auto found = request.role().childs.find(request.integer("childID"));
    require(found != request.role().childs.end() && found->second.isAdult, "Нет такого наследника");
    return found->second;
}

// Brings the stored status up to what fateOf reckons from the clock. Nothing happens to a proposal
// at its deadline; the change is made when somebody next looks.
void settle(const Context& context, Heir& heir)
{
    const MarriageState fate = fateOf(context, heir);
    // An heir still awaiting an answer whose fate is marriage was accepted by a simulated player,
    // so the spouse has to be invented now. One wed by a real player already has the status
    // `married` and must not be wed twice.
    if (fate == MarriageState::married && heir.awaitsAnswer()) {
        // A proposal to all carries the user 0, which lets inventSuitor pick the father.
        const Proposal answer = inventSuitor(context, heir, static_cast<int>(heir.requestUserID));
        wed(context, heir, answer.heir, answer.userID);
    }
    heir.status = fate;
}

Value enter(Request& request)
{
    Value notices = Value::list(), states = Value::list();
    for (auto& [childID, heir] : request.role().childs) {
        settle(request, heir);
        if (heir.status == MarriageState::married) {
            // Announcing moves the status on from `married`, so the wedding is reported and
            // rewarded at one entry only.
            announce(request, heir);
            notices.push(Value::list(childID, familyRow(heir)));
        } else if (heir.isPending()) {
            states.push(Value::list(childID, heir.status));
        }
    }
    return {{"notice", notices},
            {"child", states},
            {"info", Value::list(openInbox(request).size(), proposalDays, inLaws::marriagesForInLaws)}};
}

Value propose(Request& request)
{
    Heir& heir = namedFreeAdult(request);
    // What was paid is remembered, as a refund must return the same kind of dowry, gold or items.
    request.state<Courtship>().dowries[heir.childID] = payDowry(request, heir);
    heir.status = MarriageState::proposedToAll;
    // Real and invented proposals draw their ids from the one world counter, so an id in an inbox
    // or on a board names a single proposal.
    heir.requestID = ++request.world<Register>().lastRequestID;
    heir.requestTime = request.now();
    heir.requestUserID = 0;
    if (request.choice("marryType", ProposalKind::toAll, ProposalKind::toOne) == ProposalKind::toOne) {
        const Role& goal = request.player(request.integer("goalUserID"));
        require(&goal != &request.role(), "Нельзя сватать наследника в собственную семью");
        heir.status = MarriageState::proposedToOne;
        heir.requestUserID = goal.userID;
        heir.requestName = goal.nickName;
        // A real player gets a copy of the heir in his inbox and decides for himself. A simulated
        // one needs no entry, since fateOf works out his answer.
        if (!goal.isSimulated())
            openInbox(request.as(goal.userID)).push_back({heir.requestID, request.role().userID, heir, request.now()});
    }
    return {{"child", childRow(heir)}};
}

Value withdraw(Request& request)
{
    Heir& heir = namedAdult(request);
    // Comes first so that an acceptance already due wins over the withdrawal: the heir is then wed
    // and announced, and nothing is refunded.
    settle(request, heir);
    auto result = WithdrawalResult::unknown;
    Value refund = Value::list();
    if (heir.status == MarriageState::married) {
        result = WithdrawalResult::accepted;
        announce(request, heir);
    } else if (heir.isPending() && heir.requestID == request.integer("requestID")) {
        // The order matters: an heir still awaiting an answer is withdrawn by choice, and of the
        // rest any but a refused one has run out of time. With a request id that does not match,
        // the result stays `unknown` and the proposal is untouched.
        result = heir.awaitsAnswer()                     ? WithdrawalResult::withdrawn
                 : heir.status == MarriageState::refused ? WithdrawalResult::refused
                                                         : WithdrawalResult::expired;
        auto& dowries = request.state<Courtship>().dowries;
        AwardEntry dowry = dowries.at(heir.childID);
        dowries.erase(heir.childID);
        // Only gold taken back by choice is cut: 500 returns as 400. Items, and any dowry after a
        // refusal or expiry, come back whole.
        if (result == WithdrawalResult::withdrawn && dowry.is(Resource::gold))
            dowry.amount = dowry.amount * refundPercent / 100;
        refund = request.grant(dowry);
        heir.status = MarriageState::free;
        heir.requestID = 0;
    }
    return {{"child", childRow(heir)}, {"info", Value::list(result, refund)}};
}

// Counts the role's married heirs by in-law: two heirs wed into the house of player 7 make one row
// with the count 2.
Value listRecords(Request& request)
{
    std::map<int, int> marriages;
    for (const auto& [childID, heir] : request.role().childs) {
        if (heir.getIsMarriage())
            ++marriages[static_cast<int>(heir.family.requestNameID)];
    }
    return {{"info", Value::listOf(marriages, [&](const auto& house) {
                 return Value::list(request.player(house.first).nickName, house.first, house.second);
             })}};
}

bool hasNews(Context& context)
{
    return !openInbox(context).empty() || std::ranges::any_of(context.role().childs, [&](const auto& entry) {
        using enum MarriageState;
        // Asks fateOf without settling, so lighting the bubble changes no heir. A wedding already
        // announced is no news.
        const MarriageState fate = fateOf(context, entry.second);
        return fate == married || fate == refused || fate == timedOut;
    });
}

} // namespace

bool hasExpired(const Context& context, Seconds proposedAt)
{
    // The last moment is excluded: a proposal exactly three days old has expired.
    return context.now() >= proposedAt + proposalDays * secondsPerDay;
}

const ChildIdentityRow& degreeOf(const Context& context, const Child& heir)
{
    return context.tables().row<ChildIdentityRow>(heir.identityID);
}

Heir& namedFreeAdult(Request& request)
{
    Heir& heir = namedAdult(request);
    // Goes by the stored status. A refused or expired proposal still occupies the heir until
    // `withdraw` takes the dowry back and frees him.
    require(heir.status == MarriageState::free, "Наследник уже сосватан");
    return heir;
}

// Charges the request's role and returns what was charged. `propose` stores it for a refund, while
// `consent` has no use for it because the wedding follows at once.
AwardEntry payDowry(Request& request, const Heir& heir)
{
    const ChildIdentityRow& degree = degreeOf(request, heir);
    const bool isGold = request.choice("useType", DowryKind::items, DowryKind::gold) == DowryKind::gold;
    const AwardEntry dowry = isGold ? AwardEntry::resource(Resource::gold, degree.marryGold) : degree.marryFormat.at(0);
    request.pay(dowry);
    return dowry;
}

// Weds one side only, and `context` must be that of the heir's father, whose dowries and deeds it
// changes. A match between two real players needs a second call with the sides exchanged.
void wed(const Context& context, Heir& heir, const Child& spouse, int inLawID)
{
    heir.status = MarriageState::married;
    heir.family = {spouse, context.now(), inLawID};
    heir.requestName = context.player(inLawID).nickName;
    // A dowry is not refunded after a wedding. Nothing is stored for an heir who accepted an offer
    // instead of proposing, and then this erases nothing.
    context.state<Courtship>().dowries.erase(heir.childID);
    context.count(Deed::marryHeir);
}

// Call it once, on an heir who is `married`: the new status is what keeps the reward from being
// granted again.
void announce(const Context& context, Heir& heir)
{
    heir.status = MarriageState::announced;
    context.grant(degreeOf(context, heir).marryRewardFormat);
}

/// Of every four simulated players, by their numbers, the first two accept, the third never answers and the fourth
/// refuses.
MarriageState fateOf(const Context& context, const Heir& heir)
{
    // A status that is already decided stands, whatever the time.
    if (!heir.awaitsAnswer())
        return heir.status;
    const Seconds waited = context.now() - heir.requestTime;
    // An open proposal is taken up after an hour at the latest, long before the three days, so it
    // never times out.
    if (heir.status == MarriageState::proposedToAll)
        return waited >= openDelay ? MarriageState::married : heir.status;
    const int turn = static_cast<int>(heir.requestUserID % 4);
    // Of the numbers 41 to 44, 41 and 42 accept, 43 stays silent and 44, with the remainder 0,
    // refuses. Silence, a real player and the first ten minutes all fall through to the expiry
    // below.
    if (context.player(static_cast<int>(heir.requestUserID)).isSimulated() && waited >= directDelay && turn != 3)
        return turn == 0 ? MarriageState::refused : MarriageState::married;
    return hasExpired(context, heir.requestTime) ? MarriageState::timedOut : heir.status;
}

} // namespace matchmaker

void registerMatchmaker(Registry& registry)
{
    using namespace matchmaker;
    // The leading colons are needed: inside this namespace a bare `matchmaker` would mean
    // server::matchmaker and not the commands.
    registry.on(::matchmaker::enter, enter);
    registry.on(::matchmaker::propose, propose);
    registry.on(::matchmaker::withdraw, withdraw);
    registry.on(::matchmaker::listRecords, listRecords);
    registry.mansionFlag(matchmakerBubble, hasNews);
}

} // namespace server
