// Marriages between players' heirs. A real player's proposal is a state of his heir; a simulated player's heir exists
// only in the proposal that names it. On the server `married` is a wedding that the father has yet to hear of.
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/features/inLaws.hpp"
#include "rules/heirRules.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "util/numlib.hpp"

#include <algorithm>

namespace server {
namespace {

constexpr int proposalDays = 3;
constexpr Amount refundPercent = 80;
constexpr std::size_t boardSize = 3, fullInbox = 3;
constexpr int matchmakerBubble = 7;
/// How long simulated players take over a proposal made to one of them, and over one made to all.
constexpr Seconds directDelay = 600, openDelay = secondsPerHour;

constexpr std::string_view sonNames[] = {"Хао", "Цзинь", "Лун", "Шэн", "Кай", "Жуй", "Чэн", "Вэнь", "Дэмин"};
constexpr std::string_view daughterNames[] = {"Лянь", "Сюин", "Мэйли", "Фан", "Цзяо", "Нин", "Шу", "Айлин", "Юэ"};

struct Proposal {
    std::int64_t requestID = 0;
    int userID = 0;
    Child heir;
    Seconds time = 0;

    SAVED(requestID, userID, heir, time)
};

struct Register {
    std::int64_t lastRequestID = 0;

    SAVED(lastRequestID)
};

struct Courtship {
    std::vector<Proposal> inbox;
    /// These two by the id of the role's own heir.
    std::map<int, std::vector<Proposal>> boards;
    std::map<int, AwardEntry> dowries;
    Seconds boardTime = 0;

    SAVED(inbox, boards, dowries, boardTime)
};

bool hasExpired(const Context& context, Seconds proposedAt)
{
    return context.now() >= proposedAt + proposalDays * secondsPerDay;
}

bool suits(const Child& one, const Child& other)
{
    return one.sex != other.sex && one.identityID == other.identityID;
}

const ChildIdentityRow& degreeOf(const Context& context, const Child& heir)
{
    return context.tables().row<ChildIdentityRow>(heir.identityID);
}

Heir& namedAdult(Request& request)
{
    const auto found = request.role().childs.find(request.integer("childID"));
    require(found != request.role().childs.end() && found->second.isAdult, "Нет такого наследника");
    return found->second;
}

Heir& namedFreeAdult(Request& request)
{
    Heir& heir = namedAdult(request);
    require(heir.status == MarriageState::free, "Наследник уже сосватан");
    return heir;
}

AwardEntry payDowry(Request& request, const Heir& heir)
{
    const ChildIdentityRow& degree = degreeOf(request, heir);
    const bool isGold = request.choice("useType", DowryKind::items, DowryKind::gold) == DowryKind::gold;
    const AwardEntry dowry = isGold ? AwardEntry::resource(Resource::gold, degree.marryGold) : degree.marryFormat.at(0);
    request.pay(dowry);
    return dowry;
}

/// A simulated player's proposal of a match for `heir`. It rolls its own dice, which leaves the server's as they are.
Proposal inventSuitor(const Context& context, const Child& heir, int userID = 0)
{
    const std::int64_t requestID = ++context.world<Register>().lastRequestID;
    Random dice(static_cast<std::uint64_t>(requestID));
    auto fathers = context.players();
    std::erase_if(fathers, [](const Role* player) { return !player->isSimulated(); });

    const bool isBoy = heir.sex == Sex::girl;
    const auto& names = isBoy ? sonNames : daughterNames;
    Child suitor{.childID = 1,
                 .nickName = std::string(names[requestID % std::ssize(names)]),
                 .sex = isBoy ? Sex::boy : Sex::girl,
                 .imageID = 1,
                 .identityID = heir.identityID,
                 .lv = heir.lv,
                 .isAdult = true};
    const ChildIdentityRow& degree = degreeOf(context, heir);
    const Amount total = heir.getTotalAttr();
    for (Amount& attribute : suitor.attributes.values)
        attribute = dice.between(std::max(degree.min + 3, total / 2), std::min(degree.max, total * 3 / 2)) / 4;
    return {requestID, userID ? userID : dice.pick(fathers)->userID, suitor, context.now()};
}

void wed(const Context& context, Heir& heir, const Child& spouse, int inLawID)
{
    heir.status = MarriageState::married;
    heir.family = {spouse, context.now(), inLawID};
    heir.requestName = context.findPlayer(inLawID)->nickName;
    context.state<Courtship>().dowries.erase(heir.childID);
    context.count(Deed::marryHeir);
}

/// The client adds the reward when it hears of the wedding.
void announce(const Context& context, Heir& heir)
{
    heir.status = MarriageState::announced;
    context.grant(degreeOf(context, heir).marryRewardFormat);
}

/// What has become of the heir's proposal by now. Of every four simulated players, by their numbers, the first two
/// accept, the third never answers and the fourth refuses.
MarriageState fateOf(const Context& context, const Heir& heir)
{
    if (!heir.awaitsAnswer())
        return heir.status;
    const Seconds waited = context.now() - heir.requestTime;
    if (heir.status == MarriageState::proposedToAll)
        return waited >= openDelay ? MarriageState::married : heir.status;
    const int turn = static_cast<int>(heir.requestUserID % 4);
    if (context.findPlayer(static_cast<int>(heir.requestUserID))->isSimulated() && waited >= directDelay && turn != 3)
        return turn == 0 ? MarriageState::refused : MarriageState::married;
    return hasExpired(context, heir.requestTime) ? MarriageState::timedOut : heir.status;
}

void settle(const Context& context, Heir& heir)
{
    const MarriageState fate = fateOf(context, heir);
    if (fate == MarriageState::married && heir.awaitsAnswer()) {
        const Proposal answer = inventSuitor(context, heir, static_cast<int>(heir.requestUserID));
        wed(context, heir, answer.heir, answer.userID);
    }
    heir.status = fate;
}

/// What accepting it would come to.
ConsentResult prospectOf(const Context& context, const Proposal& proposal)
{
    if (const Role& father = *context.findPlayer(proposal.userID); !father.isSimulated()) {
        const Heir& heir = father.childs.at(proposal.heir.childID);
        if (heir.getIsMarriage())
            return ConsentResult::alreadyMarried;
        if (heir.requestID != proposal.requestID || heir.status == MarriageState::refused)
            return ConsentResult::withdrawn;
    }
    return hasExpired(context, proposal.time) ? ConsentResult::expired : ConsentResult::married;
}

std::vector<Proposal>& openInbox(const Context& context)
{
    auto& inbox = context.state<Courtship>().inbox;
    std::erase_if(inbox, [&](const Proposal& one) { return prospectOf(context, one) != ConsentResult::married; });
    return inbox;
}

Value proposalRows(const Context& context, const std::vector<Proposal>& proposals)
{
    return Value::listOf(proposals, [&](const Proposal& one) {
        const Child& heir = one.heir;
        return Value::list(one.userID, context.findPlayer(one.userID)->nickName, heir.childID,
                           numlib::transferred(heir.nickName, numlib::Transfer::escape), heir.sex, heir.identityID,
                           heir.getTotalAttr(), heir.imageID, one.requestID);
    });
}

/// Real players' proposals come first.
std::vector<Proposal> drawBoard(const Context& context, const Heir& heir)
{
    std::vector<Proposal> board;
    for (const Role* player : context.players()) {
        for (const auto& [childID, other] : player->childs) {
            if (board.size() < boardSize && player != &context.role() && suits(heir, other) &&
                fateOf(context, other) == MarriageState::proposedToAll)
                board.push_back({other.requestID, player->userID, other, other.requestTime});
        }
    }
    while (board.size() < boardSize)
        board.push_back(inventSuitor(context, heir));
    return board;
}

Value showBoard(Request& request, bool isPaid)
{
    const Heir& heir = namedFreeAdult(request);
    Courtship& courtship = request.state<Courtship>();
    if (isPaid)
        request.pay(Resource::gold, boardRefreshGold);
    if (isPaid || request.now() >= courtship.boardTime + boardRefreshTime) {
        courtship.boards.clear();
        courtship.boardTime = request.now();
    }
    if (!courtship.boards.contains(heir.childID))
        courtship.boards[heir.childID] = drawBoard(request, heir);
    return {{"info", Value::list(courtship.boardTime, proposalRows(request, courtship.boards[heir.childID]))}};
}

Value enter(Request& request)
{
    Value notices = Value::list(), states = Value::list();
    for (auto& [childID, heir] : request.role().childs) {
        settle(request, heir);
        if (heir.status == MarriageState::married) {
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
    request.state<Courtship>().dowries[heir.childID] = payDowry(request, heir);
    heir.status = MarriageState::proposedToAll;
    heir.requestID = ++request.world<Register>().lastRequestID;
    heir.requestTime = request.now();
    heir.requestUserID = 0;
    if (request.choice("marryType", ProposalKind::toAll, ProposalKind::toOne) == ProposalKind::toOne) {
        const Role& goal = required(request.findPlayer(request.integer("goalUserID")), "Игрок не найден");
        require(&goal != &request.role(), "Невозможно сделать предложение самому себе!");
        heir.status = MarriageState::proposedToOne;
        heir.requestUserID = goal.userID;
        heir.requestName = goal.nickName;
        if (!goal.isSimulated())
            openInbox(request.as(goal.userID)).push_back({heir.requestID, request.role().userID, heir, request.now()});
    }
    return {{"child", childRow(heir)}};
}

Value withdraw(Request& request)
{
    Heir& heir = namedAdult(request);
    settle(request, heir);
    auto result = WithdrawalResult::unknown;
    Value refund = Value::list();
    if (heir.status == MarriageState::married) {
        result = WithdrawalResult::accepted;
        announce(request, heir);
    } else if (heir.isPending() && heir.requestID == request.integer("requestID")) {
        result = heir.awaitsAnswer()                     ? WithdrawalResult::withdrawn
                 : heir.status == MarriageState::refused ? WithdrawalResult::refused
                                                         : WithdrawalResult::expired;
        auto& dowries = request.state<Courtship>().dowries;
        AwardEntry dowry = dowries.at(heir.childID);
        dowries.erase(heir.childID);
        if (result == WithdrawalResult::withdrawn && dowry.is(Resource::gold))
            dowry.amount = dowry.amount * refundPercent / 100;
        refund = request.grant(dowry);
        heir.status = MarriageState::free;
        heir.requestID = 0;
    }
    return {{"child", childRow(heir)}, {"info", Value::list(result, refund)}};
}

Value consent(Request& request)
{
    Heir& heir = namedFreeAdult(request);
    Courtship& courtship = request.state<Courtship>();
    auto& offers = request.integer("index") > 0 ? courtship.boards[heir.childID] : courtship.inbox;
    auto result = ConsentResult::withdrawn;
    if (const auto found = std::ranges::find(offers, request.integer("requestID"), &Proposal::requestID);
        found != offers.end()) {
        const Proposal proposal = *found;
        offers.erase(found);
        require(suits(heir, proposal.heir), "Наследники не подходят друг другу");
        result = prospectOf(request, proposal);
        if (result == ConsentResult::married) {
            payDowry(request, heir);
            wed(request, heir, proposal.heir, proposal.userID);
            announce(request, heir);
            if (!request.findPlayer(proposal.userID)->isSimulated()) {
                const Context father = request.as(proposal.userID);
                wed(father, father.role().childs.at(proposal.heir.childID), heir, request.role().userID);
            }
        }
    }
    return {{"child", childRow(heir)}, {"info", Value::list(result)}};
}

void turnDown(Request& request)
{
    const int requestID = request.integer("requestID");
    const auto isMeant = [=](const Proposal& one) { return requestID == 0 || one.requestID == requestID; };
    auto& inbox = openInbox(request);
    for (const Proposal& one : inbox) {
        if (isMeant(one) && !request.findPlayer(one.userID)->isSimulated())
            request.as(one.userID).role().childs.at(one.heir.childID).status = MarriageState::refused;
    }
    std::erase_if(inbox, isMeant);
}

Value listRecords(Request& request)
{
    std::map<int, int> marriages;
    for (const auto& [childID, heir] : request.role().childs) {
        if (heir.getIsMarriage())
            ++marriages[static_cast<int>(heir.family.requestNameID)];
    }
    return {{"info", Value::listOf(marriages, [&](const auto& house) {
                 return Value::list(required(request.findPlayer(house.first)).nickName, house.first, house.second);
             })}};
}

bool hasNews(Context& context)
{
    return !openInbox(context).empty() || std::ranges::any_of(context.role().childs, [&](const auto& entry) {
        using enum MarriageState;
        const MarriageState fate = fateOf(context, entry.second);
        return fate == married || fate == refused || fate == timedOut;
    });
}

/// Each free heir draws one simulated suitor, while there is room.
void attractSuitors(Context& context)
{
    for (const auto& [childID, heir] : context.role().childs) {
        if (heir.isAdult && heir.status == MarriageState::free && openInbox(context).size() < fullInbox)
            openInbox(context).push_back(inventSuitor(context, heir));
    }
}

} // namespace

void registerMatchmaker(Registry& registry)
{
    registry.on("150200", enter);
    registry.on("150201", propose);
    registry.on("150202", [](Request& request) { return showBoard(request, false); });
    registry.on("150203", [](Request& request) { return showBoard(request, true); });
    registry.on("150204", consent);
    registry.on("150205", withdraw);
    registry.on("150206", turnDown);
    registry.on("150207", [](Request& request) { return Value{{"info", proposalRows(request, openInbox(request))}}; });
    registry.on("150208", listRecords);
    registry.mansionFlag(matchmakerBubble, hasNews);
    registry.onNewDay(attractSuitors);
    registry.onSeed(Seed::veteran, [](Context& context) {
        for (std::size_t round = 0; round < fullInbox; ++round)
            attractSuitors(context);
    });
}

} // namespace server
