/*
 * Filters one family's offers by the clock, tells whether the player could pay for a new servant
 * among them, and carries out the recruiting. The filter serves both the check for an open family
 * and the check for an affordable servant. getIsOpen() also stores the family it finds open, and
 * reqRecruit() sends the stored value as its type, so getIsOpen() has to succeed first for the
 * family in question.
 */
#include "scene/active/recruiting/recruitingViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/recruiting.hpp"
#include "rules/tables/rows/servantRow.hpp"

namespace recruiting {

std::vector<ActiveTimeDetail> getOpenAcctive(int openType)
{
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(openType);
    std::vector<ActiveTimeDetail> open;
    if (!row)
        return open;
    const Seconds now = timelib::getCurTime();
    for (const ActiveTimeDetail& offer : row->activeDetail)
        if (offer.aStart <= now && now <= offer.shownUntil)
            open.push_back(offer);
    return open;
}

bool getIsAddRed(int openType)
{
    const auto servants = serverData().table<ServantRow>();
    for (const ActiveTimeDetail& offer : getOpenAcctive(openType)) {
        const ServantRow* servant = servants.find(offer.smallType);
        // Skips servants without a row, without a cost or already owned. The test for an empty
        // cost also has to precede front().
        if (!servant || servant->unLockFormat.empty() || userModel().servants.contains(offer.smallType))
            continue;
        const AwardEntry& cost = servant->unLockFormat.front();
        if (gUI::heldNumber(cost) >= cost.amount)
            return true;
    }
    return false;
}

bool RecruitingViewModel::getIsOpen(int family)
{
    if (getOpenAcctive(family).empty())
        return false;
    openType = family;
    return true;
}

void RecruitingViewModel::reqRecruit(int servantID, Callback<> onRecruited)
{
    call(recruiting::recruit, {{"servantID", servantID}, {"recruitType", openType}}, [=](const Value&) {
        // Payment, log and award wait for the answer.
        const Awards cost = serverData().table<ServantRow>().at(servantID).unLockFormat;
        userModel().reduce(cost);
        for (const AwardEntry& entry : cost)
            logServerUtil().logItemUse(entry.id, entry.amount, "Вербовка советника");
        userModel().award(AwardEntry::servant(servantID, ServantSub::unlock));
        onRecruited();
    });
}

} // namespace recruiting
