// The recruitment events: each offers servants for a time, who join for the event's tokens.
#include "rules/commands/recruiting.hpp"
#include "devserver/core/registry.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/servantRow.hpp"

namespace server {
namespace {

// The ids of the schedules that `recruit` accepts. The client sends the id, so without this list
// it could name any other event's row.
constexpr int families[] = {4, 6, 7, 14, 18, 21};

void recruit(Request& request)
{
    const int servantID = request.integer("servantID");
    const int family = request.integer("recruitType");
    require(std::ranges::count(families, family) > 0, "Нет такого события");
    const ActiveTimeRow* schedule = request.tables().find<ActiveTimeRow>(family);
    const ActiveTimeDetail* offer = schedule ? schedule->find(servantID) : nullptr;
    // Both ends are included, and the offer lasts until `shownUntil`. A missing schedule and a
    // servant it does not offer both end here as a null `offer`.
    require(offer && offer->aStart <= request.now() && request.now() <= offer->shownUntil, "Событие завершено");
    require(!request.role().servants.contains(servantID), "Этот советник уже у вас на службе");
    const ServantRow& servant = request.tables().row<ServantRow>(servantID);
    // Payment stands before the grant, so if it is refused the servant is not given.
    request.pay(servant.unLockFormat);
    request.grant(AwardEntry::servant(servantID, ServantSub::unlock));
}

} // namespace

void registerRecruiting(Registry& registry)
{
    registry.on(recruiting::recruit, recruit);
}

} // namespace server
