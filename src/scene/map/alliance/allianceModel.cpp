/*
 * Keeps the alliance's record and gives its requests a common path. baseCall wraps a request's
 * handler: when the answer comes, the notice is taken first, then the base record, and then the
 * handler runs, unless the notice ends the answer. The two mapping methods store their part of the
 * record and copy the values that the player's own record shares into userModel, so that the two
 * agree.
 */
#include "scene/map/alliance/allianceModel.hpp"

#include "data/clientData.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"

namespace alliance {
namespace {

std::string positionName(const Value& position)
{
    // A position without a row gives an empty name, so the dialog can still be built.
    const auto* row = clientData().table<AlliancePositionRow>().find(position.int32Or(0));
    return row ? row->position : "";
}

/// The dialog of a notice, and whether the answer's own handling goes on after it.
std::pair<std::string, bool> noticeOf(int type, const Value& args)
{
    // `moved` and `appointed` both name a new position, but only `moved` ends the answer and sends
    // the player away.
    switch (static_cast<MemberNotice>(type)) {
    case MemberNotice::alreadyIn: return {"Вы уже в союзе", false};
    case MemberNotice::expelled: return {args.at(1).textOr() + " исключает вас из союза", false};
    case MemberNotice::moved:
        return {"Вы назначены на должность «" + positionName(args.at(1)) + "». Зайдите в союз повторно!", false};
    case MemberNotice::disbanded: return {args.at(1).textOr() + " распускает союз " + args.at(2).textOr(), false};
    case MemberNotice::admitted: return {"", true};
    case MemberNotice::appointed: return {"Вы назначены на должность «" + positionName(args.at(1)) + "»", true};
    }
    return {"", true};
}

} // namespace

SelfInfo SelfInfo::from(const Value& list)
{
    return {.isRandom = list.at(1).integerOr(0) == 1,
            .notice = list.at(2).textOr(),
            .position = list.at(3).int32Or(4),
            .contribution = list.at(4).integerOr(0),
            .contributionAll = list.at(5).integerOr(0),
            .buildID = list.at(6).int32Or(0),
            .isHintAllianceFight = list.at(7).integerOr(1) != 0,
            .isGetFightAward = list.at(8).int32Or(1),
            .isGetAllianceRecharge = list.at(9).map([](const Value& id) { return id.int32(); }),
            .isAllianceNewActivity = list.at(10).integerOr(0) == 1,
            .joinAllianceTime = list.at(11).integerOr(0)};
}

BaseInfo BaseInfo::from(const Value& list)
{
    // The card's positions, then [10] notice, [11] vx, [13] boss opened, [14] applications.
    BaseInfo info{AllianceCard::from(list)};
    info.notice = list.at(10).textOr();
    info.vx = list.at(11).textOr();
    info.isOpenBoss = list.at(13).integerOr(0) == 1;
    info.enterNum = list.at(14).int32Or(0);
    return info;
}

void AllianceModel::mappingAllianceInfo(const SelfInfo& info)
{
    allianceInfo.self = info;
    // Both lists carry the alliance's notice: the later one stands.
    allianceInfo.base.notice = info.notice;
    // reqExchange checks and charges this copy of the contribution, not the one in `self`.
    userModel().edit([&](PlayerRecord& own) {
        own.alliance.contribution = info.contribution;
        own.alliance.contributionAll = info.contributionAll;
    });
}

void AllianceModel::mappintAllianceBaseInfo(const BaseInfo& base)
{
    // The whole base is replaced, its notice included, so a notice set by mappingAllianceInfo
    // lasts only until the next base record.
    allianceInfo.base = base;
    userModel().edit([&](PlayerRecord& own) {
        AllianceStanding& standing = own.alliance;
        standing.exp = base.exp;
        standing.wealth = base.wealth;
        standing.allianceID = base.allianceID;
        standing.allianceName = base.name;
    });
}

bool AllianceModel::takeMyMsg(const Value& myMsg)
{
    // Without a notice the answer goes on, and myMsgType keeps the type of the one before.
    if (myMsg.items().empty())
        return true;
    myMsgType = myMsg.at(1).int32Or(0);
    const auto [text, goesOn] = noticeOf(myMsgType, myMsg.at(2));
    // Admission has no text, so it is recorded in myMsgType but opens no dialog.
    if (static_cast<MemberNotice>(myMsgType) == MemberNotice::admitted)
        return true;
    // When the answer ends here, both listeners lead home, so confirming and cancelling have the
    // same effect. Otherwise the dialog merely informs, and the handler goes on without waiting
    // for it.
    gUI::showTextOption({.text = text,
                         .showType = gUI::ShowType::okAlone,
                         .outlivesScreen = !goesOn,
                         .okListener = goesOn ? Callback<>{} : Callback<>{gUI::homeORmap},
                         .cancelListener = goesOn ? Callback<>{} : Callback<>{gUI::homeORmap}});
    return goesOn;
}

void AllianceModel::baseCall(NetCall netCall)
{
    netCall.minus7 = OtherStat::success;
    // The closure holds the model, which therefore still exists when the answer comes; this needs
    // a model owned by a shared_ptr. The caller's ackFunc is moved into the closure before the new
    // one is assigned over it.
    netCall.ackFunc = [self = std::static_pointer_cast<AllianceModel>(shared_from_this()),
                       ackFunc = std::move(netCall.ackFunc)](const Value& answer) {
        const BaseInfo base = BaseInfo::from(answer["aBase"]);
        if (!self->takeMyMsg(answer["myMsg"]))
            return;
        // A missing `aBase` reads as defaults with allianceID 0, which means no alliance. Storing
        // that would wipe the record after an answer that just did not carry the list.
        if (answer["aBase"].isPresent())
            self->mappintAllianceBaseInfo(base);
        tryCall(ackFunc, answer);
    };
    gNet().call(std::move(netCall));
}

} // namespace alliance
