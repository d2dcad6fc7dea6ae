/*
 * Keeps the player's squad in step with the server while they create, find, join or leave one, and
 * while a captain handles applications. Each request goes out through send, and its answer changes
 * the header, the members or the applicants before the caller's callback runs, so a screen can
 * redraw from the model. The options supply the commands, field names and forms of answer in which
 * events differ. The requests do not check typed input themselves: isCreate and isCheck do that
 * beforehand and tell the player what is wrong.
 */
#include "gamelib/eventKit/squadTeam.hpp"

#include "engine/time/scheduler.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/horseRace.hpp"
#include "util/numberText.hpp"
#include "util/utf8.hpp"

namespace eventKit {
namespace {

// Serves both a search that found nothing and a typed number that cannot be an id.
constexpr std::string_view noSquad = "Такого отряда нет";
constexpr std::string_view noneAtRandom = "Пока нет отрядов со свободным вступлением";
/// A random join that found nothing is not tried again for so long, in game seconds.
constexpr Seconds randomJoinPause = 10;

} // namespace

// Only the total has a fallback. The captain's id is later matched against the members' user ids.
SquadHeader SquadHeader::from(const Value& row)
{
    return {.name = row.at(1).text(), .total = row.at(2).integerOr(0), .captainID = row.at(3).integer()};
}

// Figure and office fall back to 1, the other numbers to 0; the user id and the name have no
// fallback.
SquadMemberRow SquadMemberRow::from(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .nickName = row.at(2).text(),
            .figureID = row.at(3).int32Or(1),
            .officeLV = row.at(4).int32Or(1),
            .honorID = row.at(5).int32Or(0),
            .score = row.at(6).integerOr(0),
            .runsToday = row.at(7).int32Or(0),
            .areaType = row.at(8).int32Or(0)};
}

// Sets the commands alone; the other options keep their defaults.
SquadOptions horseRaceSquads()
{
    return {.commands = {.create = horseRace::create,
                         .apply = horseRace::apply,
                         .randomJoin = horseRace::joinAtRandom,
                         .leave = horseRace::leave,
                         .find = horseRace::find,
                         .remove = horseRace::removeMember,
                         .dissolve = horseRace::dissolve,
                         .applications = horseRace::applicants,
                         .accept = horseRace::accept,
                         .reject = horseRace::reject,
                         .switchRandom = horseRace::switchRandom}};
}

// The identity hook runs last, on a record that already holds the command and the caller's fields.
void SquadModel::send(const WireCommand& command, Value fields, Callback<const Value&> onAnswer, CallOptions options)
{
    fields.set("cmd", command.code);
    if (squadOptions.identity)
        squadOptions.identity(fields);
    call(std::move(fields), std::move(onAnswer), std::move(options));
}

// Replaces the whole squad. A team without its header means that the player is in none, and then
// header and members are cleared together.
void SquadModel::takeTeam(const Value& team)
{
    if (!team.at(1).isPresent()) {
        squad.reset();
        squadMembers.clear();
        return;
    }
    squad = SquadHeader::from(team.at(1));
    squadMembers = team.at(2).map(squadOptions.memberFrom);
    // Needs the new header in place, since it looks up the captain there.
    captainRankFirst();
}

void SquadModel::captainRankFirst()
{
    if (!squad)
        return;
    const auto captain = std::ranges::find(squadMembers, squad->captainID, &SquadMemberRow::userID);
    // Moves the captain to the front and keeps the others in order: A, B, C, D with C as captain
    // becomes C, A, B, D.
    if (captain != squadMembers.end())
        std::rotate(squadMembers.begin(), captain, captain + 1);
}

// Of the answer only the gold left is read, so the header and the sole member are put together
// from the typed name and the player record. Total and score stay at their defaults.
void SquadModel::reqCreateTeam(const std::string& name, bool isPublic, Callback<> onDone)
{
    send(
        squadOptions.commands.create, {{"teamName", name}, {"isPublicAllow", isPublic}},
        [=, this](const Value& answer) {
            userModel().setTotal(AwardEntry::resource(Resource::gold, answer["info"].at(1).integer()));
            squad = SquadHeader{.name = name, .captainID = userModel().userID};
            squadMembers = {{.userID = userModel().userID,
                             .nickName = userModel().nickName,
                             .figureID = userModel().figureID,
                             .officeLV = userModel().officeLV,
                             .honorID = userModel().honorID}};
            isRandom = isPublic;
            onDone();
        },
        squadCallOptions());
}

void SquadModel::reqGetTeam(int leaderID, Callback<const FoundSquad&> onDone)
{
    const auto show = [onDone, this](const CachedFind& found) {
        if (found.squad)
            onDone(*found.squad);
        else
            refuseSearch(noSquad);
    };
    const auto cached = tTeamQueryCache.find(leaderID);
    // Finds are kept by id, misses included, so repeating a search soon does not ask again. With a
    // limit of 5000, an answer 4999 old is reused and one 5000 old is not.
    if (cached != tTeamQueryCache.end() && scheduler().now() - cached->second.receivedAt < squadOptions.findCacheMillis)
        return show(cached->second);
    send(
        squadOptions.commands.find, {{"teamID", leaderID}},
        [=, this](const Value& answer) {
            const Value& info = answer["info"];
            CachedFind found{.receivedAt = scheduler().now()};
            // An empty answer or an empty name is a miss. It is stored without a squad, and show
            // then refuses it just as it would from the cache.
            if (info.size() > 0 && !info.at(1).text().empty())
                found.squad = FoundSquad{.name = info.at(1).text(),
                                         .members = info.at(2).int32Or(0),
                                         .captainName = info.at(3).text(),
                                         .total = info.at(5).integerOr(0)};
            tTeamQueryCache[leaderID] = found;
            show(found);
        },
        squadCallOptions());
}

// Calls back with true if the answer brought a team, so the player is in at once, and with false
// if it did not; in that case the squad held here is left alone.
void SquadModel::reqApply(int leaderID, Callback<bool> onDone)
{
    send(
        squadOptions.commands.apply, {{"teamID", leaderID}},
        [=, this](const Value& answer) {
            const bool hasJoined = answer["team"].at(1).isPresent();
            if (hasJoined)
                takeTeam(answer["team"]);
            onDone(hasJoined);
        },
        squadCallOptions());
}

void SquadModel::reqRandomApply(Callback<> onDone)
{
    // While the pause runs, nothing is sent and onDone is not called. A search that failed at
    // second 100 blocks until 110: at 109 it is refused, at 110 it goes out.
    if (userModel().randomAllianceCoolTime > timelib::getCurTime())
        return void(gUI::toast(noneAtRandom));
    send(
        squadOptions.commands.randomJoin, {},
        [=, this](const Value& answer) {
            takeTeam(answer["team"]);
            if (hasSquad())
                return onDone();
            // Kept in the player record and not in this model, so the pause holds for a model made
            // later too.
            userModel().edit(
                [](PlayerRecord& record) { record.randomAllianceCoolTime = timelib::getCurTime() + randomJoinPause; });
            gUI::toast(noneAtRandom);
        },
        squadCallOptions());
}

void SquadModel::reqQuitTroops(Callback<> onDone)
{
    send(
        squadOptions.commands.leave, {},
        [=, this](const Value&) {
            squad.reset();
            squadMembers.clear();
            onDone();
        },
        squadCallOptions());
}

void SquadModel::reqKickOutTroops(const SquadMemberRow& member, Callback<> onDone)
{
    // The prefix comes from the options: "member" would give "memberUserID".
    Value fields{{squadOptions.memberPrefix + "UserID", member.userID}};
    if (squadOptions.isNamedByServer)
        fields.set(squadOptions.memberPrefix + "AreaType", member.areaType);
    send(
        squadOptions.commands.remove, std::move(fields),
        [=, this](const Value&) {
            // The callback has its own copy of the member, so the comparison holds even if the
            // caller passed a row of this very list.
            std::erase_if(squadMembers, [&](const SquadMemberRow& row) { return row.userID == member.userID; });
            onDone();
        },
        squadCallOptions());
}

void SquadModel::reqDissolveTroops(Callback<> onDone)
{
    send(
        squadOptions.commands.dissolve, {},
        [=, this](const Value&) {
            squad.reset();
            squadMembers.clear();
            // With the squad gone there are no applications left to point to.
            teamApplyRed = false;
            onDone();
        },
        squadCallOptions());
}

void SquadModel::reqTeamApply(Callback<> onDone)
{
    send(
        squadOptions.commands.applications, {},
        [=, this](const Value& answer) {
            teamApplyData = answer[squadOptions.applicationsKey].map(squadOptions.memberFrom);
            // Only 0 and 1 are taken as an answer; a missing value reads as -1 and leaves isRandom
            // as it was.
            if (const auto open = answer["info"].integerOr(-1); open == 0 || open == 1)
                isRandom = open == 1;
            onDone();
        },
        squadCallOptions());
}

// An id of 0 stands for everyone and empties the list.
void SquadModel::dropApplicant(std::int64_t userID)
{
    std::erase_if(teamApplyData, [&](const SquadMemberRow& row) { return userID == 0 || row.userID == userID; });
}

// When a review is refused, the list is either fetched anew or just loses the applicant, as the
// options say. With a reload, onDone waits for the new list; otherwise it runs at once.
CallOptions SquadModel::reviewCallOptions(std::int64_t userID, Callback<> onDone)
{
    CallOptions options = squadCallOptions();
    options.errFunc = [=, this](const Value&) {
        if (squadOptions.reviewRefusal == ReviewRefusal::reload)
            return reqTeamApply(onDone);
        dropApplicant(userID);
        onDone();
    };
    return options;
}

Value SquadModel::applicantFields(std::int64_t userID, int areaType) const
{
    Value fields{{squadOptions.applicantPrefix + "UserID", userID}};
    if (squadOptions.isNamedByServer)
        fields.set(squadOptions.applicantPrefix + "AreaType", areaType);
    return fields;
}

// The applicant leaves the list whatever the answer says. Events then differ: some answer with a
// code, and the applicant becomes a member only if it equals joinedCode; others send the whole
// team, which replaces the one held. The callback copies the applicant, since the row passed in
// may be the one erased.
void SquadModel::reqAcceptApplicant(const SquadMemberRow& applicant, Callback<> onDone)
{
    send(
        squadOptions.commands.accept, applicantFields(applicant.userID, applicant.areaType),
        [=, this](const Value& answer) {
            dropApplicant(applicant.userID);
            if (squadOptions.acceptAnswer == AcceptAnswer::code) {
                const auto code = answer["info"].integerOr(0);
                const auto text = squadOptions.acceptCodeTexts.find(static_cast<int>(code));
                if (text != squadOptions.acceptCodeTexts.end())
                    gUI::toast(text->second);
                if (squadOptions.joinedCode == code)
                    squadMembers.push_back(applicant);
            } else if (answer["team"].at(1).isPresent()) {
                takeTeam(answer["team"]);
                gUI::toast("Получено");
            }
            onDone();
        },
        reviewCallOptions(applicant.userID, onDone));
}

// With a userID of 0 the local list is emptied, as dropApplicant does.
void SquadModel::reqRefuseApplicant(std::int64_t userID, Callback<> onDone, int areaType)
{
    send(
        squadOptions.commands.reject, applicantFields(userID, areaType),
        [=, this](const Value&) {
            dropApplicant(userID);
            gUI::toast("Заявка отклонена");
            onDone();
        },
        reviewCallOptions(userID, onDone));
}

// Leaves isRandom as it is; a new value comes with reqTeamApply or with creating a squad.
void SquadModel::reqRandom(Callback<> onDone)
{
    send(squadOptions.commands.switchRandom, {}, [=](const Value&) { onDone(); }, squadCallOptions());
}

// Gold is tested first, and a player short of it is sent to recharge without a word about the
// name. A name passes from 1 up to and including longestName.
bool SquadModel::isCreate(std::string_view name) const
{
    if (userModel().gold < createCost) {
        gUI::gotoRecharge();
        return false;
    }
    // Not name.size(), which counts bytes: a Cyrillic letter takes two of them in UTF-8.
    const int length = common::ulen(name);
    if (length == 0)
        gUI::toast("Введите название отряда");
    else if (length > squadOptions.longestName)
        gUI::toast(squadOptions.tooLongName);
    return length > 0 && length <= squadOptions.longestName;
}

// Input that is no whole number gets its own text, and other faults read as an unknown squad. An
// empty result means that the player has already been told.
std::optional<int> SquadModel::isCheck(std::string_view typed)
{
    const TypedWhole leader = parseTyped(typed, typedIds);
    if (leader.fault == TypedWhole::Fault::notWhole)
        refuseSearch(squadOptions.notANumber);
    else if (!leader)
        refuseSearch(noSquad);
    return leader ? std::optional(static_cast<int>(leader.value)) : std::nullopt;
}

void SquadModel::refuseSearch(std::string_view text)
{
    // The earlier toast is taken down first, so that repeated searches do not pile up refusals.
    if (searchRefusal)
        searchRefusal.remove();
    searchRefusal = gUI::toast(text);
}

bool SquadModel::isCaptain() const
{
    return squad && squad->captainID == userModel().userID;
}

// Compares with the player's own id only; the list of members is not consulted.
bool SquadModel::isMenber(std::int64_t userID) const
{
    return userID == userModel().userID;
}

// The player's place counted from 1, or 0 when not in the list. After takeTeam a listed captain is
// 1, since captainRankFirst put them in front.
int SquadModel::serialNum() const
{
    const auto own = std::ranges::find(squadMembers, userModel().userID, &SquadMemberRow::userID);
    return own == squadMembers.end() ? 0 : static_cast<int>(own - squadMembers.begin()) + 1;
}

} // namespace eventKit
