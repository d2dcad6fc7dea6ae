// Marriages between players' heirs. A real player's proposal is a state of his heir; a simulated player's heir exists
// only in the proposal that names it. On the server `married` is a wedding that the father has yet to hear of.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/heirRules.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"

namespace server::matchmaker {

inline constexpr int proposalDays = 3;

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

bool hasExpired(const Context& context, Seconds proposedAt);
const ChildIdentityRow& degreeOf(const Context& context, const Child& heir);
/// The heir of the request's `childID`; refuses one who is under age or spoken for.
Heir& namedFreeAdult(Request& request);
AwardEntry payDowry(Request& request, const Heir& heir);
void wed(const Context& context, Heir& heir, const Child& spouse, int inLawID);
/// Grants the reward, which the client adds when it hears of the wedding.
void announce(const Context& context, Heir& heir);
/// What has become of the heir's proposal by now.
MarriageState fateOf(const Context& context, const Heir& heir);

// matchmakerSuitors.cpp
/// A simulated player's proposal of a match for `heir`; any such player's when `userID` is 0.
Proposal inventSuitor(const Context& context, const Child& heir, int userID = 0);
/// Without the proposals that can no longer be accepted.
std::vector<Proposal>& openInbox(const Context& context);

} // namespace server::matchmaker
