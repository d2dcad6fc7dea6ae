// The promotion to the next office, which spends its honour points.
#include "rules/commands/promotion.hpp"
#include "devserver/core/registry.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/unlocks.hpp"

namespace server {
namespace {

// Raises the role by one office if its honour points cover the price, and grants the wife or
// servant that the new office brings.
constexpr int firstWife = 1;

Value promote(Request& request)
{
    Role& role = request.role();
    const OfficeRow& next = required(request.tables().find<OfficeRow>(role.officeLV + 1), "Выше должности нет");
    require(role.exp >= next.exp, "Не хватает почёта");
    // Only the price is taken: with 120 points and a price of 100, 20 remain.
    role.exp -= next.exp;
    role.officeLV = next.officeLV;
    // Offices rise one at a time, so equality meets this one exactly once on the way up.
    if (next.officeLV == unlock::wivesOffice)
        request.grant(AwardEntry::wife(firstWife, WifeSub::unlock));
    if (next.unLockServantID > 0)
        request.grant(AwardEntry::servant(next.unLockServantID, ServantSub::unlock));
    request.count(Deed::promoteOffice);
    return {{"info", Value::list(role.officeLV, role.exp)}};
}

} // namespace

void registerPromotion(Registry& registry)
{
    registry.on(promotion::promote, promote);
}

} // namespace server
