/*
 * Sends the heirs' requests and writes their answers into the user's record, which the screen then
 * reads. Most actions first check locally what would make them pointless, and their completion
 * runs only after the record has been changed. The heirs themselves live in that record; the model
 * adds the selected position and the signal that the heirs were read again. Requests that change
 * something carry rereading(), which fetches the list afresh when an answer is lost. Strength is
 * brought up to date locally by calTrainTime(), without a request.
 */
#include "scene/home/heirs/childViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/namingDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/knownHeir.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/heirs.hpp"
#include "rules/heirRules.hpp"
#include "rules/tables/rows/childSeatRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "scene/home/heirs/api.hpp"

#include <algorithm>

namespace heirs {
namespace {

constexpr int firstHeirNamedPoint = 21;
constexpr std::string_view tooFewItems = "Не хватает предметов";

// An answer without the field leaves the former bonus in place.
void getRefreshData(const Value& answer)
{
    if (answer["countryWelfare"].isPresent())
        sceneData<HubMemo>().tChildView = StateBonus::from(answer["countryWelfare"]);
}

// Looks through all heirs, grown ones included. The heir being renamed is among them, which does
// no harm because reqChangeName() has already returned if the name is unchanged.
bool isSameName(const std::string& name)
{
    return std::ranges::any_of(userModel().childs, [&](const auto& entry) { return entry.second.nickName == name; });
}

// Counts one side of the split: for trainable heirs with strengths 2, 0 and 0 it gives 1 for true
// and 2 for false.
int countTrainable(bool hasVitality)
{
    return static_cast<int>(std::ranges::count_if(userModel().childs, [=](const auto& entry) {
        return entry.second.isTrainable() && (entry.second.trainTimes > 0) == hasVitality;
    }));
}

} // namespace

void ChildViewModel::reqEnter(Callback<> onEntered)
{
    gReq::reqChild(keepingAlive([=, this](const Value& answer) {
        getRefreshData(answer);
        // Must precede the selection, which prefers an heir who has strength and would otherwise
        // judge by outdated counts.
        calTrainTime();
        selectIndex = firstSelection();
        onEntered();
    }));
}

void ChildViewModel::reqChangeName(int childID, std::string_view typed, Callback<> onComplete)
{
    const auto name = numlib::inputLimit(typed, {.len = longestHeirName, .isRequired = true, .isName = true});
    // A rejected or unchanged name ends here without a message, and `onComplete` doesn't run.
    if (!name || *name == userModel().childs.at(childID).nickName)
        return;
    if (isSameName(*name)) {
        gUI::toast("Ребёнок с таким именем уже есть");
        return;
    }
    call(
        heirs::changeName, {{"childID", childID}, {"nickName", *name}},
        [=](const Value& answer) {
            // The answer carries the gold that remains, not the price. If it equals the gold held,
            // the naming was free; this has to be compared before the edit below overwrites the
            // old total.
            const Amount gold = answer["info"].at(1).integer();
            const bool wasFree = gold == userModel().gold;
            gReq::reqSubmitPoint(firstHeirNamedPoint, {}, childID == 1 && wasFree);
            userModel().edit([&](PlayerRecord& record) {
                record.childs.at(childID).nickName = *name;
                userModel().setTotal(AwardEntry::resource(Resource::gold, gold));
            });
            logServerUtil().logGoldUse(gUI::heirRenameCost);
            onComplete();
        },
        rereading());
}

void ChildViewModel::reqCultivate(int childID, Callback<const Training&> onComplete)
{
    // Spares a request that could train nothing. `onComplete` isn't called on this path.
    if (userModel().childs.at(childID).trainTimes <= 0) {
        gUI::toast("Попытки развития закончились");
        return;
    }
    call(
        heirs::trainOne, {{"childID", childID}},
        [=](const Value& answer) {
            const auto row = TrainingRow::from(childID, answer["child"]);
            getRefreshData(answer);
            // Cell 9 marks a miracle here, whereas in the rows of reqOneKey() it identifies the
            // heir.
            onComplete(applyTraining({row}, answer["child"].at(9).integerOr(0) > 0));
        },
        rereading());
}

void ChildViewModel::reqOneKey(Callback<const Training&> onComplete)
{
    if (!isCanTrain()) {
        gUI::toast("Некого развивать");
        return;
    }
    call(
        heirs::trainAll, {},
        [=](const Value& answer) {
            const auto rows = answer["child"].map(
                [](const Value& row) { return TrainingRow::from(family::knownHeir(row.at(9)).childID, row); });
            getRefreshData(answer);
            // One flag covers the whole batch: any entry in the miracle list makes the training a
            // miracle.
            onComplete(applyTraining(rows, !answer["miracle"].items().empty()));
        },
        rereading());
}

void ChildViewModel::reqAdult(int childID, Callback<> onComplete)
{
    call(
        heirs::takeExam, {{"childID", childID}, {"imageID", 1}},
        [=](const Value&) {
            // The answer's contents aren't used: the heir is marked as grown and the degree worked
            // out from local tables. Both must be done before `onComplete`, which shows the result
            // and checks the matchmaker's hint.
            userModel().edit([&](PlayerRecord& record) {
                Heir& heir = record.childs.at(childID);
                heir.isAdult = true;
                calIdentityID(serverData().tables(), heir);
                record.isHadAdultChild = 1;
            });
            onComplete();
        },
        rereading());
}

void ChildViewModel::reqExtension(Amount useGold, Callback<> onComplete)
{
    call(
        heirs::buySeat, {},
        [=](const Value& answer) {
            // The gold comes as a total from the answer, while the seat is counted up locally.
            // `useGold` serves only the log.
            userModel().edit([&](PlayerRecord& record) {
                userModel().setTotal(AwardEntry::resource(Resource::gold, answer["info"].at(1).integer()));
                ++record.childSeat;
            });
            logServerUtil().logGoldUse(useGold);
            onComplete();
        },
        rereading());
}

void ChildViewModel::reqRecoverVitality(int childID, Callback<> onComplete)
{
    if (userModel().propNumber(vitalitySweets) < 1) {
        gUI::toast(tooFewItems);
        return;
    }
    call(
        heirs::restoreOne, {{"childID", childID}, {"propID", vitalitySweets}},
        [=](const Value& answer) {
            VitalityRow::from(childID, answer["child"], 1).apply();
            spendItem(vitalitySweets, 1, "Восстановление наследника");
            onComplete();
        },
        rereading());
}

void ChildViewModel::reqOneRestore(Callback<> onComplete)
{
    if (userModel().propNumber(vitalitySweets) < getRestoreNeedValue()) {
        gUI::toast(tooFewItems);
        return;
    }
    call(
        heirs::restoreAll, {{"propID", vitalitySweets}},
        [=](const Value& answer) {
            // Cell 1 of each row identifies the heir, and from() is given 2 where the restoring of
            // a single heir passes 1.
            const auto rows = answer["child"].map(
                [](const Value& row) { return VitalityRow::from(family::knownHeir(row.at(1)).childID, row, 2); });
            const Amount left = answer["props"].at(1).integer();
            for (const VitalityRow& row : rows)
                row.apply();
            // The answer tells how many sweets are left, so the number spent is the difference: 10
            // held and 7 left make 3.
            spendItem(vitalitySweets, userModel().propNumber(vitalitySweets) - left,
                      "Быстрое восстановление наследника");
            onComplete();
        },
        rereading());
}

// After a lost answer it is unknown whether the server carried out the command, so the list is
// fetched again instead of guessing at the change.
CallOptions ChildViewModel::rereading()
{
    return rereadAfterLoss(keepingAlive([this] {
        // The list is otherwise asked for once a session.
        userModel().edit([](PlayerRecord& record) { record.isCallChild = false; });
        gReq::reqChild(keepingAlive([this](const Value& answer) {
            getRefreshData(answer);
            calTrainTime();
            // An exam whose answer was lost may have made an heir grown, which opens the matchmaker.
            if (std::ranges::any_of(userModel().childs, [](const auto& entry) { return entry.second.isAdult; }))
                userModel().edit([](PlayerRecord& record) { record.isHadAdultChild = 1; });
            // The list may have become shorter, for instance when an exam went through, and the
            // old position could then lie past its end.
            if (selectIndex >= std::ssize(getMinorList()))
                selectIndex = 0;
            // Comes last, so that listeners redraw from the corrected record and selection.
            renewed.emit();
        }));
    }));
}

bool ChildViewModel::calTrainTime()
{
    bool hasChanged = false;
    // The numbers are a copy, so writing to the record inside the loop doesn't disturb the
    // iteration.
    for (const int childID : getMinorList()) {
        const Heir& heir = userModel().childs.at(childID);
        const Points grown = calPoint({heir.trainTimes, heir.trainTime}, player::getVipConfig().vitality,
                                      vitalityCoolTime, timelib::getCurTime());
        // Compared before apply(), because `heir` refers into the record and would already show
        // the new count afterwards. A rise from 2 to 3 reports a change; a moved tick alone
        // doesn't.
        hasChanged |= grown.count != heir.trainTimes;
        VitalityRow{childID, grown}.apply();
    }
    return hasChanged;
}

// The order is that of the record's heirs. Seat rows and `selectIndex` are positions in this list,
// so the order must be the same for all its users.
std::vector<int> ChildViewModel::getMinorList() const
{
    std::vector<int> minors;
    for (const auto& [childID, heir] : userModel().childs)
        if (!heir.isAdult)
            minors.push_back(childID);
    return minors;
}

// Null stands for an empty seat. The pointer leads into the user's record, so fetch it anew after
// an edit rather than keep it.
const Heir* ChildViewModel::selected() const
{
    const auto minors = getMinorList();
    return selectIndex < std::ssize(minors) ? &userModel().childs.at(minors[selectIndex]) : nullptr;
}

std::optional<Amount> ChildViewModel::nextSeatPrice() const
{
    const auto seats = serverData().table<ChildSeatRow>();
    // Rows are found by seat number: with 4 seats the price is that of row 5. No such row means
    // that no more seats can be bought.
    const ChildSeatRow* next = seats.find(userModel().childSeat + 1);
    return next ? std::optional(next->gold) : std::nullopt;
}

bool ChildViewModel::isCanTrain() const
{
    return countTrainable(true) > 0;
}

// Also the number of sweets to spend, one for each trainable heir without strength.
int ChildViewModel::getRestoreNeedValue() const
{
    return countTrainable(false);
}

int ChildViewModel::firstSelection() const
{
    const int wanted = params<Params>().childID;
    const auto minors = getMinorList();
    const auto found = std::ranges::find_if(minors, [=](int childID) {
        const Heir& heir = userModel().childs.at(childID);
        // An heir asked for by number wins; with 0, the first one who has a name and strength left
        // is taken. If nobody fits, for example because the wanted heir is grown, the first
        // position is used.
        return wanted ? childID == wanted : !heir.nickName.empty() && heir.trainTimes > 0;
    });
    return found == minors.end() ? 0 : static_cast<int>(found - minors.begin());
}

} // namespace heirs
