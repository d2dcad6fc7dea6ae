/*
 * Sends the hall's requests and writes their answers into the player's record. For experience,
 * favor and charm the server sends new totals, while the screens show gains, so each gain is found
 * by subtracting what the record holds. That must happen before the record is edited, or the gain
 * would come out as 0. Callbacks run after the edit, so a screen that refreshes in one reads the
 * new values. Energy is the exception: it is kept in the view model as the last answer and worked
 * out for the present moment on demand.
 */
#include "scene/home/wives/wifeViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "model/wifeStates.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/wives.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

using namespace courtship;

constexpr int enteredFunnelPoint = 19;
constexpr int romanceFunnelPoint = 20;
// A picture number from 1 up to this is drawn at random and sent with each romance or date.
constexpr int childPictures = 5;

Points energyFrom(const Value& pair)
{
    return {.count = pair.at(1).int32(), .tick = pair.at(2).int32()};
}

// Serves both reading and editing: a const record yields a const wife. It looks her up with find
// and throws, so a wrong id never adds an empty wife to the record.
template <class Record>
auto& editWife(Record& record, int wifeID)
{
    const auto found = record.wives.find(wifeID);
    if (found == record.wives.end())
        throw BadAnswer(fmt::format("the player has no wife {}", wifeID));
    return found->second;
}

// Call it before the gain is recorded. With 100 held and a new total of 130 the meeting brings 30.
// Favor is left unset, for the romance alone to fill in.
Meeting meetingFrom(int wifeID, const Value& newExp, const Value& miracle, const Value& children)
{
    return {.wifeID = wifeID,
            .exp = newExp.integer() - wifeOf(wifeID).exp,
            .isMiracle = miracle.integerOr(0) > 0,
            .newborn = children.map(Heir::from)};
}

// The gain is measured against the record as it stands, so two rows for one wife with a total of
// 130 over 100 held each say 30.
QuickDate quickDateFrom(const Value& row)
{
    const int wifeID = row.at(1).int32();
    return {.wifeID = wifeID, .exp = row.at(2).integer() - wifeOf(wifeID).exp, .miracles = row.at(3).size()};
}

// Adds gains, not totals, so it must run once for each meeting. An unset favor adds nothing, and
// heirs are keyed by childID, so one that is already there is replaced and not doubled.
void record(const Meeting& meeting)
{
    userModel().edit([&](PlayerRecord& own) {
        Wife& wife = editWife(own, meeting.wifeID);
        wife.exp += meeting.exp;
        wife.favor += meeting.favor.value_or(0);
        for (const Heir& heir : meeting.newborn)
            own.childs[heir.childID] = heir;
    });
}

} // namespace

// Refers into the player's record and is no copy: after an edit the same reference shows the new
// values.
const Wife& wifeOf(int wifeID)
{
    return editWife(userModel(), wifeID);
}

bool isInLaundry(int wifeID)
{
    return userModel().exileWifes.contains(wifeID);
}

std::vector<int> getUnLockwifesBySort()
{
    std::vector<int> list = userModel().getNotExileWives();
    for (const auto& [wifeID, wife] : userModel().wives)
        if (isInLaundry(wifeID))
            list.push_back(wifeID);
    return list;
}

// Sorted by id, so the order does not depend on how the table is walked.
std::vector<int> getUnmetWives()
{
    std::vector<int> list;
    for (const WifeRow& row : serverData().table<WifeRow>())
        if (!userModel().wives.contains(row.wifeID))
            list.push_back(row.wifeID);
    std::ranges::sort(list);
    return list;
}

bool getAwardRed()
{
    return std::ranges::any_of(grandRewardProps, [](int propID) { return userModel().propNumber(propID) > 0; });
}

// Positions count from 1. A skill counts only if it is open and her experience covers the cost; an
// exact match, 200 against 200, is enough.
bool isAddSkillLv(int wifeID)
{
    const Wife& wife = wifeOf(wifeID);
    const TableSet& tables = serverData().tables();
    for (int position = 1; position <= std::ssize(tables.row<WifeRow>(wifeID).skill); ++position) {
        const SkillStanding standing = skillStanding(tables, wife, position);
        if (standing.state == SkillState::open && standing.cost <= wife.exp)
            return true;
    }
    return false;
}

// Worked out from the last answer at each call and not stored, so lastEnergy stays the fixed base
// until the server sends another.
Points WifeViewModel::energy() const
{
    return calPoint(lastEnergy, player::getVipConfig().energy, energyInterval, timelib::getCurTime());
}

void WifeViewModel::reqEnter(Callback<> onEntered)
{
    call(wives::enter, {}, [=, this](const Value& answer) {
        // The lists are converted before the edit begins, so the edit itself only stores them.
        const auto unLock = answer["unLock"].map(&Value::int32);
        const auto states = answer["wivies"].map(WifeStateRow::from);
        lastEnergy = energyFrom(answer["energy"]);
        vipLimit = answer["info"].at(2).int32Or(0);

        userModel().edit([&] {
            // An answer without this list leaves the unlocks in the record as they were.
            if (answer["unLock"].isList())
                userModel().initUnlockWife(unLock);
            applyWifeStates(states);
        });
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void WifeViewModel::reqSexualBeauty(int wifeID, Callback<const Meeting&> onComplete)
{
    // Taken before the answer is recorded, because the cost is worked out from the wife and the
    // romance changes her.
    const Amount useGold = romanceCost(wifeOf(wifeID));
    call(wives::romance, {{"wifeID", wifeID}, {"imageID", gRandom().between(1, childPictures)}},
         [=](const Value& answer) {
             const Value& info = answer["info"];
             Meeting meeting = meetingFrom(wifeID, info.at(3), info.at(4), answer["child"]);
             // Also a total turned into a gain, so it has to precede the edit.
             meeting.favor = info.at(1).integer() - wifeOf(wifeID).favor;
             // The gold and the wife's gains go into one edit. Gold is set to the server's total,
             // while her values are raised by the difference.
             userModel().edit([&] {
                 userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(2).integer()));
                 record(meeting);
             });
             logServerUtil().logGoldUse(useGold);
             onComplete(meeting);
             gReq::reqSubmitPoint(romanceFunnelPoint);
         });
}

void WifeViewModel::reqGrantRewardBeauty(int wifeID, int propID, Callback<GiftGain> onComplete)
{
    // isTen is read as the request is sent, so changing it later does not affect a gift on its
    // way.
    call(wives::giveGift, {{"wifeID", wifeID}, {"propID", propID}, {"oneClick", isTen ? 1 : 0}},
         [=](const Value& answer) {
             const Value& info = answer["info"];
             const Wife& held = wifeOf(wifeID);
             // Found before the edit because held refers to the very wife being changed. Favor of
             // 50 held and 58 in the answer gives a gain of 8.
             const GiftGain gain{info.at(1).integer() - held.favor, info.at(3).integer() - held.charm};
             const Amount left = info.at(2).integer();
             userModel().edit([&](PlayerRecord& own) {
                 Wife& wife = editWife(own, wifeID);
                 wife.favor += gain.favor;
                 wife.charm += gain.charm;
                 userModel().setTotal(AwardEntry::item(propID, left));
             });
             logServerUtil().logItemUse(propID, 1, "Одаривать красавицу");
             onComplete(gain);
         });
}

void WifeViewModel::reqRandomSubpoena(Callback<const Meeting&> onComplete)
{
    // The wife is known only from the answer, which names her beside the new energy, her total
    // experience and the miracle.
    call(wives::date, {{"imageID", gRandom().between(1, childPictures)}}, [=, this](const Value& answer) {
        const Value& outcome = answer["energy"];
        const Meeting meeting = meetingFrom(outcome.at(2).int32(), outcome.at(3), outcome.at(4), answer["child"]);
        lastEnergy = energyFrom(outcome.at(1));
        record(meeting);
        onComplete(meeting);
    });
}

void WifeViewModel::reqOnekeySubpoena(Callback<const std::vector<QuickDate>&> onComplete)
{
    call(wives::dateAll, {}, [=, this](const Value& answer) {
        // All rows are measured before anything is recorded, so they share one starting point.
        const auto dates = answer["exp"].map(quickDateFrom);
        lastEnergy = energyFrom(answer["energy"]);
        // Each row carries a total, so a wife who is named twice must not gain twice.
        std::map<int, Amount> gains;
        // Assigning keeps the last row's gain for a wife: 30 and 30 leave 30, where adding would
        // give 60. The caller still receives every row.
        for (const QuickDate& date : dates)
            gains[date.wifeID] = date.exp;
        userModel().edit([&] {
            for (const auto& [wifeID, exp] : gains)
                record({.wifeID = wifeID, .exp = exp});
        });
        onComplete(dates);
    });
}

void WifeViewModel::reqRecoverEnergy(Callback<> onComplete)
{
    call(wives::restoreEnergy, {{"propID", energyPill}}, [=, this](const Value& answer) {
        lastEnergy = energyFrom(answer["energy"]);
        // The pill leaves the record only once the server has answered.
        spendItem(energyPill, 1, "Восстановить энергию");
        onComplete();
    });
}

void WifeViewModel::reqUpSkill(int wifeID, int position, Amount needExp, Callback<> onComplete)
{
    // Positions count from 1 and the table's list from 0, so position 1 reads entry 0. The server
    // is told the skillID, while the record is raised by position.
    const int skillID = serverData().table<WifeRow>().at(wifeID).skill.at(position - 1).skillID;
    call(wives::upSkill, {{"wifeID", wifeID}, {"skillID", skillID}}, [=](const Value&) {
        userModel().edit([&](PlayerRecord& own) { raiseSkill(editWife(own, wifeID), position, needExp); });
        onComplete();
    });
}

void WifeViewModel::reqWifeConfer(int wifeID, int positionID, Callback<> onComplete)
{
    // The answer's content is not used: once it arrives, the title asked for is written to her
    // record.
    call(wives::confer, {{"wifeID", wifeID}, {"positionID", positionID}}, [=](const Value&) {
        userModel().edit([&](PlayerRecord& own) { editWife(own, wifeID).place = positionID; });
        onComplete();
    });
}

} // namespace wives
