/*
 * Sends the matchmaker's requests and turns their answers, read by cell number, into changes of
 * the player's record and of the lists kept here. Where an answer brings an heir's row, the row
 * and the payment, refund or reward that goes with it are written in one edit, and the completion
 * runs after that, so a view can redraw from a finished state. Prices are checked before sending
 * but deducted only when the answer arrives. `reqEnter` comes first, since it loads the heirs and
 * the number of days a proposal lasts.
 */
#include "scene/home/matchmaker/marriageViewModel.hpp"

#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/knownHeir.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/matchmaker.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace matchmaker {
namespace {

/// Tells the player when it is not.
bool isAffordable(const Dowry& dowry)
{
    // Having exactly the price is enough.
    if (userModel().getCurNumber(dowry.cost) >= dowry.cost.amount)
        return true;
    // A lack of gold leads to the recharge prompt, a lack of items only to a notice naming them.
    if (dowry.useType == DowryKind::gold)
        gUI::gotoRecharge();
    else
        gUI::toast(fmt::format("Не хватает предметов: {}", getFormatName(dowry.cost)));
    return false;
}

// Makes no check of its own: callers go through `isAffordable` before they send the request.
void pay(const Dowry& dowry)
{
    userModel().reduce(dowry.cost);
    if (dowry.useType == DowryKind::gold)
        logServerUtil().logGoldUse(dowry.cost.amount);
    else
        logServerUtil().logItemUse(dowry.cost.id, dowry.cost.amount, "Породниться");
}

void refill(int childID, const Value& childRow)
{
    // Checked before anything is written, so a row with another id cannot overwrite this heir.
    if (childRow.at(1).int32() != childID)
        throw BadAnswer("the row of another heir");
    userModel().edit([&](PlayerRecord& record) { record.childs.at(childID).initData(childRow); });
}

// Looks the heir's identity up in the record, so the heir's new data must be written there first.
void rewardWedding(int childID)
{
    userModel().award(weddingReward(heirOf(childID).identityID));
}

} // namespace

// Any sex cell other than the boy's number gives a girl, and `isAdult` is set here, not read.
// Fields of the heir that are not listed keep their defaults, so a suitor must not be taken for a
// complete heir.
Suitor Suitor::from(const Value& row)
{
    return {.fatherName = row.at(2).textOr(),
            .heir = {.nickName = row.at(4).textOr(),
                     .sex = row.at(5).int32() == static_cast<int>(Sex::boy) ? Sex::boy : Sex::girl,
                     .identityID = row.at(6).int32(),
                     .isAdult = true,
                     .attributes = {{row.at(7).integer()}}},
            .requestID = row.at(9).integer()};
}

MarryRecordRow MarryRecordRow::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(), .userID = row.at(2).integer(), .marriages = row.at(3).int32()};
}

void MarriageViewModel::reqEnter(Callback<> onEntered)
{
    // The heirs are asked for first, because the entry's answer refers to them by id and
    // `mappingEnter` looks them up in the record.
    gReq::reqChild(keepingAlive([=, this](const Value&) {
        call(matchmaker::enter, {}, [=, this](const Value& answer) {
            mappingEnter(answer);
            onEntered();
        });
    }));
}

void MarriageViewModel::mappingEnter(const Value& answer)
{
    // Both loops change this copy, which replaces the record's heirs in a single edit at the end.
    auto heirs = userModel().childs;
    const auto heirIn = [&](const Value& row) -> Heir& { return family::knownHeir(row.at(1), heirs); };
    // Yields the ids for `announcedWeddings` while it fills in the new families. The statuses in
    // "child" are applied afterwards and would win for an heir named in both.
    announcedWeddings = answer["notice"].map([&](const Value& row) {
        Heir& heir = heirIn(row);
        heir.initFamily(row.at(2));
        heir.status = MarriageState::announced;
        return row.at(1).int32();
    });
    for (const Value& row : answer["child"].items())
        heirIn(row).status = static_cast<MarriageState>(row.at(2).int32());
    waitingProposals = answer["info"].at(1).int32();
    proposalDays = answer["info"].at(2).int32();
    marriagesForInLaws = answer["info"].at(3).int32();

    // Moves the copy away, so `heirIn` must not be used below. The rewards come last because they
    // read the heirs from the record.
    userModel().edit([&](PlayerRecord& record) { record.childs = std::move(heirs); });
    std::ranges::for_each(announcedWeddings, rewardWedding);
}

void MarriageViewModel::reqMarry(int childID, std::int64_t goalUserID, const Dowry& dowry, Callback<> onComplete)
{
    // A proposal to the player's own number stops here, before the price is looked at.
    if (goalUserID == userModel().userID) {
        gUI::toast("Нельзя сватать наследника в собственную семью");
        return;
    }
    if (!isAffordable(dowry))
        return;
    // The kind follows from the goal: 0, which is `everybody`, gives `toAll`, and a number such as
    // 512 gives `toOne`.
    call(matchmaker::propose,
         {{"childID", childID},
          {"useType", dowry.useType},
          {"marryType", goalUserID == everybody ? ProposalKind::toAll : ProposalKind::toOne},
          {"goalUserID", goalUserID}},
         [=](const Value& answer) {
             userModel().edit([&] {
                 refill(childID, answer["child"]);
                 pay(dowry);
             });
             // Only a single player's number is remembered, and only after the answer, so
             // `everybody` does not get among the recent picks.
             if (goalUserID != everybody)
                 recentTargets.savaStorageDataNumber({.id = goalUserID});
             onComplete();
         });
}

void MarriageViewModel::reqStopMarry(int childID, Callback<WithdrawalResult, const Awards&> onComplete)
{
    call(matchmaker::withdraw, {{"childID", childID}, {"requestID", heirOf(childID).requestID}},
         [=](const Value& answer) {
             const auto result = static_cast<WithdrawalResult>(answer["info"].at(1).int32());
             const Awards refund = awardsFrom(answer["info"].at(2));
             userModel().edit([&] {
                 refill(childID, answer["child"]);
                 userModel().award(refund);
                 // The other player agreed before the withdrawal took effect, so this answer is
                 // the one that tells of the wedding, and the reward is due here.
                 if (result == WithdrawalResult::accepted)
                     rewardWedding(childID);
             });
             onComplete(result, refund);
         });
}

void MarriageViewModel::reqLookMarryObject(int childID, Callback<> onComplete)
{
    call(matchmaker::showBoard, {{"childID", childID}}, [=, this](const Value& answer) {
        takeBoard(answer["info"]);
        onComplete();
    });
}

// The paid way to a new board; `reqLookMarryObject` asks for one without a fee. The fee is taken
// after the new board is in place.
void MarriageViewModel::reqRefreshMarryObject(int childID, Callback<> onComplete)
{
    const Dowry fee{DowryKind::gold, AwardEntry::resource(Resource::gold, boardRefreshGold)};
    if (!isAffordable(fee))
        return;
    call(matchmaker::showServerBoard, {{"childID", childID}}, [=, this](const Value& answer) {
        takeBoard(answer["info"]);
        pay(fee);
        onComplete();
    });
}

// Replaces the whole board, so a place noted in an earlier `Consent` no longer holds. A `downTime`
// of 5000 makes the next free renewal due at 5000 plus `boardRefreshTime`.
void MarriageViewModel::takeBoard(const Value& info)
{
    const Seconds downTime = info.at(1).integer();
    sideInfo = info.at(2).map(Suitor::from);
    freeRefreshAt = downTime + boardRefreshTime;
}

void MarriageViewModel::reqConsentMarry(const Consent& consent, const Dowry& dowry, Callback<ConsentResult> onComplete)
{
    if (!isAffordable(dowry))
        return;
    call(matchmaker::consent,
         {{"childID", consent.childID},
          {"requestID", consent.requestID},
          {"useType", dowry.useType},
          {"index", consent.index}},
         [=, this](const Value& answer) {
             const auto result = static_cast<ConsentResult>(answer["info"].at(1).int32());
             // The row is written whatever the result, so the heir's state is current even after a
             // failure; the dowry is paid only for a wedding.
             userModel().edit([&] {
                 refill(consent.childID, answer["child"]);
                 if (result == ConsentResult::married) {
                     pay(dowry);
                     rewardWedding(consent.childID);
                 }
             });
             // The answered proposal goes away whatever the result. Places on the board count from
             // 1, so index 3 erases the element at offset 2, and an index beyond the end erases
             // nothing. Suitors after it move up by one.
             if (consent.index == 0)
                 dropFromInbox(consent.requestID);
             else if (consent.index <= std::ssize(sideInfo))
                 sideInfo.erase(sideInfo.begin() + consent.index - 1);
             onComplete(result);
         });
}

void MarriageViewModel::reqLookMarry(Callback<> onComplete)
{
    call(matchmaker::lookMarry, {}, [=, this](const Value& answer) {
        receivedProposals = answer["info"].map(Suitor::from);
        // The count from the entry gives way to the size of the list, so the badge and the inbox
        // agree.
        waitingProposals = static_cast<int>(receivedProposals.size());
        onComplete();
    });
}

// Given `everybody`, it empties the whole inbox once the answer comes.
void MarriageViewModel::reqTurnDownMarry(std::int64_t requestID, Callback<> onComplete)
{
    call(matchmaker::turnDown, {{"requestID", requestID}}, [=, this](const Value&) {
        dropFromInbox(requestID);
        onComplete();
    });
}

// With requests 4, 9 and 12, dropping 9 leaves two and a count of 2; dropping 0, which is
// `everybody`, leaves none.
void MarriageViewModel::dropFromInbox(std::int64_t requestID)
{
    std::erase_if(receivedProposals,
                  [=](const Suitor& one) { return requestID == everybody || one.requestID == requestID; });
    waitingProposals = static_cast<int>(receivedProposals.size());
}

void MarriageViewModel::reqMarriageRecord(Callback<const std::vector<MarryRecordRow>&> onComplete)
{
    call(matchmaker::listRecords, {}, [=](const Value& answer) {
        auto records = answer["info"].map(MarryRecordRow::from);
        // Most marriages first; rows with equal numbers may come in any order, as this sort is not
        // stable.
        std::ranges::sort(records, std::greater{}, &MarryRecordRow::marriages);
        // The list is local to this callback, so a receiver that needs it later must copy it.
        onComplete(records);
    });
}

// With `proposalDays` at 3, a proposal expires three days after its `requestTime`. Before the
// entry is read the number is 0, and the result would be the request time itself.
Seconds MarriageViewModel::expiryOf(const Heir& heir) const
{
    return heir.requestTime + proposalDays * timelib::day;
}

void MarriageViewModel::expire(int childID)
{
    // The timer may run out after the proposal was settled; the check keeps a newer status from
    // being overwritten. The change is local, and no request is sent.
    if (userModel().childs.at(childID).awaitsAnswer())
        userModel().edit([&](PlayerRecord& record) { record.childs.at(childID).status = MarriageState::timedOut; });
}

} // namespace matchmaker
