// The proposals that a player is offered, on the board and in his inbox, and his answers to them.
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/features/matchmaker.hpp"
#include "rules/commands/matchmaker.hpp"
#include "util/numlib.hpp"

#include <algorithm>

namespace server {
namespace matchmaker {
namespace {

// The inbox limit binds only invented suitors; real players' proposals are added beyond it.
constexpr std::size_t boardSize = 3, fullInbox = 3;

constexpr std::string_view sonNames[] = {"Хао", "Цзинь", "Лун", "Шэн", "Кай", "Жуй", "Чэн", "Вэнь", "Дэмин"};
constexpr std::string_view daughterNames[] = {"Лянь", "Сюин", "Мэйли", "Фан", "Цзяо", "Нин", "Шу", "Айлин", "Юэ"};

// A match needs opposite sexes and the same identity, so both sides pay a dowry of the same
// degree.
bool suits(const Child& one, const Child& other)
{
    return one.sex != other.sex && one.identityID == other.identityID;
}

/// What accepting it would come to.
ConsentResult prospectOf(const Context& context, const Proposal& proposal)
{
    if (const Role& father = context.player(proposal.userID); !father.isSimulated()) {
        // Looks at the father's heir as he is now, since the proposal holds only a copy from the
        // time it was made.
        const Heir& heir = father.childs.at(proposal.heir.childID);
        if (heir.getIsMarriage())
            return ConsentResult::alreadyMarried;
        // Another id means that this proposal was taken back, and perhaps a new one made:
        // withdrawing sets the id to 0 and proposing anew draws a fresh one.
        if (heir.requestID != proposal.requestID || heir.status == MarriageState::refused)
            return ConsentResult::withdrawn;
    }
    // A simulated father has no stored heir to look up, so only the age of his proposal counts.
    return hasExpired(context, proposal.time) ? ConsentResult::expired : ConsentResult::married;
}

Value proposalRows(const Context& context, const std::vector<Proposal>& proposals)
{
    return Value::listOf(proposals, [&](const Proposal& one) {
        const Child& heir = one.heir;
        return Value::list(one.userID, context.player(one.userID).nickName, heir.childID,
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
            // Asks fateOf and not the stored status: after an hour an open proposal counts as
            // taken by a simulated player, even if its father has not looked yet, and must no
            // longer be offered.
            if (board.size() < boardSize && player != &context.role() && suits(heir, other) &&
                fateOf(context, other) == MarriageState::proposedToAll)
                board.push_back({other.requestID, player->userID, other, other.requestTime});
        }
    }
    // Invented suitors fill what is left: one real proposal leaves room for two.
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
    // Clears the boards of all the role's heirs, not just the named one, because they share one
    // timer. Paying also restarts that timer.
    if (isPaid || request.now() >= courtship.boardTime + boardRefreshTime) {
        courtship.boards.clear();
        courtship.boardTime = request.now();
    }
    // Each heir's board is drawn when first asked for and then kept, so looking again shows the
    // same offers until the next refresh.
    if (!courtship.boards.contains(heir.childID))
        courtship.boards[heir.childID] = drawBoard(request, heir);
    return {{"info", Value::list(courtship.boardTime, proposalRows(request, courtship.boards[heir.childID]))}};
}

Value consent(Request& request)
{
    Heir& heir = namedFreeAdult(request);
    Courtship& courtship = request.state<Courtship>();
    // Takes the inbox as it is, without openInbox, so that a dead offer is still found and the
    // answer can say whether it expired, was withdrawn or ended in another marriage.
    auto& offers = request.integer("index") > 0 ? courtship.boards[heir.childID] : courtship.inbox;
    // Also the answer when the offer is no longer in the list.
    auto result = ConsentResult::withdrawn;
    if (const auto found = std::ranges::find(offers, request.integer("requestID"), &Proposal::requestID);
        found != offers.end()) {
        // Copied because the erasure below destroys the entry. The offer leaves the list whatever
        // comes of it.
        const Proposal proposal = *found;
        offers.erase(found);
        require(suits(heir, proposal.heir), "Наследники не подходят друг другу");
        result = prospectOf(request, proposal);
        if (result == ConsentResult::married) {
            // Paid only once the offer has proved good, so a dead one costs nothing.
            payDowry(request, heir);
            wed(request, heir, proposal.heir, proposal.userID);
            // The one who consents hears of the wedding at once and is rewarded here. The other
            // father's heir is left at `married`, and his reward waits until he next enters or
            // tries to withdraw.
            announce(request, heir);
            if (!request.player(proposal.userID).isSimulated()) {
                const Context father = request.as(proposal.userID);
                // Runs in the father's own context, so that his dowry record and his count of
                // weddings change and not the caller's.
                wed(father, father.role().childs.at(proposal.heir.childID), heir, request.role().userID);
            }
        }
    }
    return {{"child", childRow(heir)}, {"info", Value::list(result)}};
}

void turnDown(Request& request)
{
    const int requestID = request.integer("requestID");
    // An id of 0 turns down the whole inbox.
    const auto isMeant = [=](const Proposal& one) { return requestID == 0 || one.requestID == requestID; };
    // Dead proposals are dropped first, so a refusal cannot overwrite the status of an heir who
    // has since married or whose father has made another proposal.
    auto& inbox = openInbox(request);
    for (const Proposal& one : inbox) {
        // Marks the proposer's own heir, which lets him take the full dowry back. An invented
        // suitor has no heir to mark.
        if (isMeant(one) && !request.player(one.userID).isSimulated())
            request.as(one.userID).role().childs.at(one.heir.childID).status = MarriageState::refused;
    }
    // Erased after the loop, which still needs the entries to find their fathers.
    std::erase_if(inbox, isMeant);
}

/// Each free heir draws one simulated suitor, while there is room.
void attractSuitors(Context& context)
{
    for (const auto& [childID, heir] : context.role().childs) {
        // The inbox is measured afresh for each heir, so with two suitors waiting only the first
        // free heir draws one.
        if (heir.isAdult && heir.status == MarriageState::free && openInbox(context).size() < fullInbox)
            openInbox(context).push_back(inventSuitor(context, heir));
    }
}

} // namespace

/// It rolls its own dice, which leaves the server's as they are.
Proposal inventSuitor(const Context& context, const Child& heir, int userID)
{
    const std::int64_t requestID = ++context.world<Register>().lastRequestID;
    // Seeded with the id alone, so the same id, heir and players give the same suitor.
    Random dice(static_cast<std::uint64_t>(requestID));
    auto fathers = context.players();
    std::erase_if(fathers, [](const Role* player) { return !player->isSimulated(); });

    // The suitor's sex, not the heir's: a girl is offered a boy.
    const bool isBoy = heir.sex == Sex::girl;
    // The two name lists must have the same length; otherwise this choice would yield a plain
    // pointer, and std::ssize below would not compile.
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

// Reading prunes: dead proposals are erased from the stored inbox each time. The reference is to
// the inbox of the context's role, so callers can add to it directly.
std::vector<Proposal>& openInbox(const Context& context)
{
    auto& inbox = context.state<Courtship>().inbox;
    std::erase_if(inbox, [&](const Proposal& one) { return prospectOf(context, one) != ConsentResult::married; });
    return inbox;
}

} // namespace matchmaker

void registerMatchmakerSuitors(Registry& registry)
{
    using namespace matchmaker;
    // The free and the paid board differ only in the flag, which charges gold and forces a fresh
    // draw.
    registry.on(::matchmaker::showBoard, [](Request& request) { return showBoard(request, false); });
    registry.on(::matchmaker::showServerBoard, [](Request& request) { return showBoard(request, true); });
    registry.on(::matchmaker::consent, consent);
    registry.on(::matchmaker::turnDown, turnDown);
    registry.on(::matchmaker::lookMarry,
                [](Request& request) { return Value{{"info", proposalRows(request, openInbox(request))}}; });
    registry.onNewDay(attractSuitors);
    registry.onSeed(Seed::veteran, [](Context& context) {
        // One round brings each free heir at most one suitor, so a role with a single heir needs
        // three to fill the inbox. With more heirs the limit stops the later rounds.
        for (std::size_t round = 0; round < fullInbox; ++round)
            attractSuitors(context);
    });
}

} // namespace server
