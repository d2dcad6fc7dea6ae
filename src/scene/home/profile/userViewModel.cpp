/*
 * Sends the promotion, writes its outcome to the player record, and reports it. The record is
 * changed before the caller's callback runs, so the callback can already read the new office and
 * honour there.
 */
#include "scene/home/profile/userViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/promotion.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "sdks/sdk.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace profile {
namespace {

/// The first promotion brings the first wife.
constexpr int weddingOffice = 2, firstWife = 1;
constexpr int firstPromotionPoint = 18;
// Offices that send a second event besides the ordinary promotion one: reaching 5 sends both,
// reaching 6 just the first.
constexpr int milestoneOffices[] = {5, 10};

void reportPromotion(int officeLV)
{
    logServerUtil().doLog({.logType = LogType::promotion});
    sdk().submitExtraData(RoleEvent::promoted);
    if (std::ranges::count(milestoneOffices, officeLV) > 0)
        sdk().submitExtraData(RoleEvent::officeMilestone);
}

} // namespace

void UserViewModel::reqOfficeUp(Callback<> onComplete)
{
    call(promotion::promote, {}, [=](const Value& answer) {
        // The answer's info holds the new office level at 1 and the honour total at 2.
        const OfficeRow office = serverData().table<OfficeRow>().at(answer["info"].at(1).int32());
        const Amount exp = answer["info"].at(2).integer();

        const UserModel& user = userModel();
        // Worked out before the edit, which overwrites the old level; afterwards the step from 1
        // to 2 could not be told.
        const bool isFirst = user.officeLV == weddingOffice - 1 && office.officeLV == weddingOffice;
        user.edit([&](PlayerRecord& record) {
            record.officeLV = office.officeLV;
            // The answer's total replaces the honour held, so no cost is subtracted here.
            user.setTotal(AwardEntry::resource(Resource::exp, exp));
            if (isFirst)
                user.award(AwardEntry::wife(firstWife, WifeSub::unlock));
            if (office.unLockServantID > 0)
                user.award(AwardEntry::servant(office.unLockServantID, ServantSub::unlock));
        });

        reportPromotion(office.officeLV);
        onComplete();
        if (isFirst)
            gReq::reqSubmitPoint(firstPromotionPoint);
    });
}

std::string honourText()
{
    // Null in the highest office, where the target gives way to a fixed ending.
    const OfficeRow* next = player::getNextOfficeCfg();
    return fmt::format("Почёт: {}{}", numlib::grouped(userModel().exp),
                       next ? fmt::format("/{}", numlib::grouped(next->exp)) : "/макс.");
}

} // namespace profile
