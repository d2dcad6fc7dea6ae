// Running an alliance: its members and positions, applications, its texts and name, the headship and disbanding.
#include "devserver/features/allianceParts.hpp"

#include "rules/allianceRules.hpp"
#include "rules/commands/allianceAdmin.hpp"
#include "util/cipher.hpp"

namespace server {
namespace {

using allianceRules::Decision;
using allianceRules::maxContactLength;
using allianceRules::maxNameLength;
using allianceRules::maxTextLength;
/// Handing the headship over costs alliance wealth, and the new head must have been seen within so many days.
constexpr Amount transferCost = 1000;
constexpr int transferDays = 3;

const Role& player(const Context& context, int userID)
{
    return context.player(userID);
}

Value withRecords(const Request& request, const Alliance& alliance)
{
    return allianceAnswer(request, alliance);
}

// Asks for the same right as decide, so whoever sees the list can also answer it.
Value applicants(Request& request)
{
    requireRight(request, &AlliancePositionRow::isChangeInfo);
    const Alliance& alliance = ownAlliance(request);
    Value rows = Value::listOf(alliance.applicants, [&](int userID) {
        const Role& applicant = player(request, userID);
        return Value::list(userID, applicant.nickName, request.attributesOf(applicant).total(), applicant.vipLV,
                           applicant.officeLV, applicant.honorID, 0, applicant.figureID);
    });
    return {{"aBase", baseInfo(request, alliance)}, {"request", std::move(rows)}};
}

// Both checks are made at the moment of accepting, because things may have changed since the
// application: the alliance may have filled up, or the player may have joined another. The player
// is told only after being admitted.
void accept(const Request& request, Alliance& alliance, int userID)
{
    require(static_cast<int>(alliance.members.size()) < memberLimit(request, alliance), "В союзе нет мест");
    require(!allianceOf(request, userID), "Игрок уже вступил в другой союз");
    admit(request, alliance, userID);
    tell(request, userID, Value::list(static_cast<int>(MemberNotice::admitted), Value::list()));
}

Value decide(Request& request)
{
    requireRight(request, &AlliancePositionRow::isChangeInfo);
    Alliance& alliance = ownAlliance(request);
    const int userID = request.integer("requestUserID");
    // userID matters to accept and refuse; refuseAll clears the list whatever it is. Accepting
    // needs an application still on the list, while refusing one that is gone changes nothing.
    switch (request.choice("opType", Decision::accept, Decision::refuseAll)) {
    case Decision::accept:
        require(std::ranges::count(alliance.applicants, userID) > 0, "Заявка уже отозвана");
        accept(request, alliance, userID);
        break;
    case Decision::refuse: std::erase(alliance.applicants, userID); break;
    case Decision::refuseAll: alliance.applicants.clear(); break;
    }
    for (const AllianceMember& member : alliance.members)
        standingFollows(request, alliance, member.userID);
    return withRecords(request, alliance);
}

// Flips the stored flag, so sending the command twice brings back the old setting. The record
// holds the new state, 1 for free entry and 0 without it.
Value toggleFreeEntry(Request& request)
{
    requireRight(request, &AlliancePositionRow::isChangeInfo);
    Alliance& alliance = ownAlliance(request);
    alliance.isRandom = !alliance.isRandom;
    addRecord(alliance, request, RecordKind::freeEntry,
              Value::list(request.role().nickName, alliance.isRandom ? "1" : "0"));
    return withRecords(request, alliance);
}

Value changeInfo(Request& request)
{
    requireRight(request, &AlliancePositionRow::isChangeInfo);
    Alliance& alliance = ownAlliance(request);
    const std::string notice = request.text("notice", maxTextLength);
    alliance.vx = request.text("vx", maxContactLength);
    alliance.qq = request.text("qq", maxContactLength);
    alliance.declaration = request.text("declaration", maxTextLength);
    // exchange stores the new text and gives back the old, so saving the form with an unchanged
    // notice leaves no record. The contacts and the declaration change without one.
    if (std::exchange(alliance.notice, notice) != notice)
        addRecord(alliance, request, RecordKind::noticeChanged, Value::list(request.role().nickName));
    return withRecords(request, alliance);
}

Value rename(Request& request)
{
    requireRight(request, &AlliancePositionRow::isChangeInfo);
    Alliance& alliance = ownAlliance(request);
    const std::string name = request.text("name", maxNameLength);
    require(!name.empty() && name != alliance.name, "Введите другое название союза");
    // The comparison is exact, so names that differ only in case count as different. It comes
    // before the payment, so that gold is asked only for a name that can be had.
    require(std::ranges::none_of(alliances(request), [&](const auto& pair) { return pair.second.name == name; }),
            "Союз с таким названием уже есть");
    request.pay(Resource::gold, renameCost);
    alliance.name = name;
    addRecord(alliance, request, RecordKind::renamed, Value::list(request.role().nickName, 0, name));
    for (const AllianceMember& member : alliance.members)
        standingFollows(request, alliance, member.userID);
    return withRecords(request, alliance);
}

// Works on copies of the alliance and of its member list, so that dismissing the members one by
// one does not disturb the loop over them. The stored alliance is erased by its id near the end.
// The one who gave the order is dismissed like the others but without a notice.
Value disband(Request& request)
{
    requireRight(request, &AlliancePositionRow::isAllianceClose);
    Alliance alliance = ownAlliance(request);
    const std::vector<AllianceMember> members = alliance.members;
    for (const AllianceMember& member : members) {
        std::optional<Value> notice;
        if (member.userID != request.role().userID)
            notice = Value::list(static_cast<int>(MemberNotice::disbanded),
                                 Value::list(request.role().nickName, alliance.name));
        dismiss(request, alliance, member.userID, std::move(notice));
    }
    for (auto& [otherID, other] : alliances(request))
        for (const int applicant : alliance.applicants)
            std::erase(other.applicants, applicant);
    alliances(request).erase(alliance.allianceID);
    return {{"base", settings(request)}};
}

// A deputy last seen exactly three days ago still passes, and one second more fails. transfer
// tests this again, since the list a player got from candidates may be out of date by then.
bool isEligible(const Request& request, const AllianceMember& member)
{
    return member.position == static_cast<int>(allianceRules::Position::deputy) &&
           request.now() - member.lastEntry <= transferDays * secondsPerDay;
}

// Deputies who have been away too long are listed as well, with 0 in the last column, so the
// client can show them though transfer would turn them down.
Value candidates(Request& request)
{
    require(ownMember(request).position == static_cast<int>(allianceRules::Position::head), "У вас нет такого права");
    const Alliance& alliance = ownAlliance(request);
    Value rows = Value::list();
    for (const AllianceMember& member : alliance.members) {
        if (member.position != static_cast<int>(allianceRules::Position::deputy))
            continue;
        const Role& deputy = player(request, member.userID);
        rows.push(Value::list(member.userID, deputy.nickName, request.attributesOf(deputy).total(), deputy.officeLV,
                              deputy.honorID, member.position, deputy.alliance.contribution,
                              deputy.alliance.contributionAll, member.lastEntry, deputy.figureID,
                              isEligible(request, member) ? 1 : 0));
    }
    return {{"aBase", baseInfo(request, alliance)},
            {"admins", std::move(rows)},
            {"attach", Value::list(transferCost, transferDays)}};
}

/// The new head goes first; the old one becomes a deputy.
void handOver(const Context& context, Alliance& alliance, int newHeadID, RecordKind recordKind, Value recordArgs)
{
    const auto newHead = std::ranges::find(alliance.members, newHeadID, &AllianceMember::userID);
    // The old head is reached as the front of the list, so its position has to change before the
    // rotation. newHeadID must be a member's.
    alliance.members.front().position = static_cast<int>(allianceRules::Position::deputy);
    newHead->position = static_cast<int>(allianceRules::Position::head);
    // Moves the new head to the front and keeps the others in order: A, B, C, D with C chosen
    // becomes C, A, B, D. After this newHead no longer points at the new head.
    std::rotate(alliance.members.begin(), newHead, newHead + 1);
    addRecord(alliance, context, recordKind, std::move(recordArgs));
    for (const AllianceMember& member : alliance.members)
        standingFollows(context, alliance, member.userID);
    // Set on the new head's own role, not on that of the player whose request this is.
    context.as(newHeadID).role().states.get<AllianceLife>().isAssigned = true;
}

Value transfer(Request& request)
{
    require(ownMember(request).position == static_cast<int>(allianceRules::Position::head), "У вас нет такого права");
    Alliance& alliance = ownAlliance(request);
    const AllianceMember& goal = required(alliance.member(request.integer("goalUserID")), "Нет такого участника");
    Value state = Value::list(0, "");
    // A deputy away too long or too little wealth is answered as state 0 with a text, beside the
    // usual alliance data; a missing right or an unknown member is refused outright. A member who
    // is not a deputy gets the first of these texts too.
    if (!isEligible(request, goal)) {
        state = Value::list(0, "Этот заместитель давно не заходил в игру");
    } else if (alliance.wealth < transferCost) {
        state = Value::list(0, "Не хватает богатства союза");
    } else {
        // Wealth equal to the cost is enough: 1000 passes the check and leaves 0.
        alliance.wealth -= transferCost;
        // The arguments are worked out before handOver rotates the members. goal refers into that
        // list and may name someone else afterwards, so it must not be read again.
        handOver(request, alliance, goal.userID, RecordKind::handedOver,
                 Value::list(request.role().nickName, player(request, goal.userID).nickName));
        state = Value::list(1, "");
    }
    Value answer = allianceAnswer(request, alliance);
    answer.set("info", selfInfo(request, alliance, request.role().userID));
    answer.set("base", settings(request));
    answer.set("assignState", std::move(state));
    return answer;
}

// The alliance's id is part of the digested text, so the same password gives different digests in
// two alliances. Changing the format would make the stored digests match no password entered
// later.
std::string digestOf(const Alliance& alliance, std::string_view password)
{
    return cipher::md5(fmt::format("alliance {}:{}", alliance.allianceID, password));
}

Value verifyPassword(Request& request)
{
    const Alliance& alliance = ownAlliance(request);
    // An alliance that has set no password has an empty digest, and then no entry is right, not
    // even an empty one.
    const bool isRight =
        !alliance.passwordDigest.empty() && alliance.passwordDigest == digestOf(alliance, request.text("pwd", 32));
    return {{"pwdMsg", Value::list(isRight ? 1 : 0, isRight ? "" : "Неверный пароль")}};
}

Value resetPassword(Request& request)
{
    requireRight(request, &AlliancePositionRow::isAlliancePsw);
    Alliance& alliance = ownAlliance(request);
    alliance.passwordDigest = digestOf(alliance, request.text("pwd", 32));
    return {{"pwdMsg", Value::list(1, "Пароль изменён")}};
}

Value members(Request& request)
{
    const Alliance& alliance = ownAlliance(request);
    Value rows = Value::listOf(alliance.members, [&](const AllianceMember& member) {
        const Role& one = player(request, member.userID);
        // buildID is sent only when buildDay is today and is 0 otherwise, so an earlier day's
        // choice needs no clearing.
        return Value::list(member.userID, one.nickName, request.attributesOf(one).total(), one.officeLV, one.honorID,
                           member.position, member.buildDay == request.day() ? member.buildID : 0,
                           one.alliance.contribution, one.alliance.contributionAll, member.lastEntry, one.figureID);
    });
    return {{"aBase", baseInfo(request, alliance)}, {"member", std::move(rows)}};
}

// The total contribution asked for a position, which is the index: 2000 for 2, 500 for 3, nothing
// for 4. The position has to lie from 0 to 4. appoint asks for 2 up to lowestPosition, so a new
// lowest position needs an entry here.
Amount neededFor(int position)
{
    constexpr Amount needs[] = {0, 0, 2000, 500, 0};
    return needs[position];
}

Value appoint(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const AllianceMember& own = ownMember(request);
    AllianceMember& goal = required(alliance.member(request.integer("goalUserID")), "Нет такого участника");
    const int position = request.integer("position", 2, allianceRules::lowestPosition);
    require(allianceRules::mayAppoint(request.tables(), own.position, goal.position, position),
            "У вас нет такого права");
    const AllianceRow& row = request.tables().row<AllianceRow>(alliance.lv);
    // count still sees goal at its old position, so the places are checked before the change. With
    // a deputyNum of 2, one deputy leaves room for a second, and a third is refused.
    require(position != 2 || alliance.count(2) < row.deputyNum, "Все места заместителей заняты");
    require(position != 3 || alliance.count(3) < row.eliteNum, "Все места элиты заняты");
    const Role& member = player(request, goal.userID);
    require(member.alliance.contributionAll >= neededFor(position), "Для этой должности не хватает личного вклада");
    goal.position = position;
    addRecord(alliance, request, RecordKind::appointed,
              Value::list(member.nickName, position, request.role().nickName, own.position));
    standingFollows(request, alliance, goal.userID);
    tell(request, goal.userID, Value::list(static_cast<int>(MemberNotice::appointed), Value::list(position)));
    return withRecords(request, alliance);
}

Value expel(Request& request)
{
    Alliance& alliance = ownAlliance(request);
    const int goalID = request.integer("goalUserID");
    const AllianceMember& goal = required(alliance.member(goalID), "Нет такого участника");
    require(allianceRules::mayExpel(request.tables(), ownMember(request).position, goal.position),
            "У вас нет такого права");
    // The position is checked and the name copied before dismiss. goal refers into the member
    // list, so nothing reads it after that call.
    const std::string nickName = player(request, goalID).nickName;
    dismiss(request, alliance, goalID,
            Value::list(static_cast<int>(MemberNotice::expelled), Value::list(request.role().nickName)));
    addRecord(alliance, request, RecordKind::expelled, Value::list(request.role().nickName, 0, nickName));
    return withRecords(request, alliance);
}

// The role is dismissed first and named in the record afterwards, which stays with the alliance.
// The answer holds only the settings, without the alliance data that the other commands send.
Value quit(Request& request)
{
    requireRight(request, &AlliancePositionRow::isAllianceQuit);
    Alliance& alliance = ownAlliance(request);
    dismiss(request, alliance, request.role().userID);
    addRecord(alliance, request, RecordKind::left, Value::list(request.role().nickName));
    return {{"base", settings(request)}};
}

} // namespace

void passHeadship(const Context& context, Alliance& alliance)
{
    const AllianceMember& head = alliance.head();
    // Nothing happens while the head was seen within headAbsence, the bound itself included, or
    // has no one to hand over to.
    if (context.now() - head.lastEntry <= headAbsence || alliance.members.size() < 2)
        return;
    // The most active of the highest position: those seen within the absence, the most contribution first.
    const AllianceMember* best = nullptr;
    // One pass keeps the best so far. A smaller position number ranks higher and wins outright;
    // contribution decides only between equal positions, and when that is equal too the earlier in
    // the list stays. A deputy, 2, with 100 beats a member of the elite, 3, with 5000.
    for (const AllianceMember& member : alliance.members) {
        if (member.userID == head.userID || context.now() - member.lastEntry > headAbsence)
            continue;
        const Amount contribution = player(context, member.userID).alliance.contributionAll;
        if (!best || member.position < best->position ||
            (member.position == best->position &&
             contribution > player(context, best->userID).alliance.contributionAll))
            best = &member;
    }
    // If the others have been away too long as well, best stays null and the head keeps the
    // office. The names are read before handOver reorders the list that head and best refer into.
    if (best)
        handOver(context, alliance, best->userID, RecordKind::absentHead,
                 Value::list(player(context, head.userID).nickName, player(context, best->userID).nickName));
}

void registerAllianceAdmin(Registry& registry)
{
    onAlliance(registry, allianceAdmin::applicants, applicants);
    onAlliance(registry, allianceAdmin::decide, decide);
    onAlliance(registry, allianceAdmin::toggleFreeEntry, toggleFreeEntry);
    onAlliance(registry, allianceAdmin::changeInfo, changeInfo);
    onAlliance(registry, allianceAdmin::rename, rename);
    onAlliance(registry, allianceAdmin::disband, disband);
    onAlliance(registry, allianceAdmin::candidates, candidates);
    onAlliance(registry, allianceAdmin::transfer, transfer);
    onAlliance(registry, allianceAdmin::verifyPassword, verifyPassword);
    onAlliance(registry, allianceAdmin::resetPassword, resetPassword);
    onAlliance(registry, allianceAdmin::members, members);
    onAlliance(registry, allianceAdmin::appoint, appoint);
    onAlliance(registry, allianceAdmin::expel, expel);
    onAlliance(registry, allianceAdmin::quit, quit);
}

} // namespace server
