/*
 * Sends the academy's requests and turns their answers into the model's fields. Handlers that
 * change state do so before they call back, so a screen can read the new values inside its
 * callback. The entry answer refreshes the whole picture, while the later ones touch only the
 * room, the membership or the player's goods. The queries at the end are computed from those
 * fields on each call and store nothing.
 */
#include "scene/map/academy/academyViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/academy.hpp"
#include "rules/tables/rows/academyLvRow.hpp"
#include "scene/map/academy/dispute.hpp"
#include "util/numlib.hpp"

namespace academy {
namespace {

} // namespace

void AcademyViewModel::reqEnter(Callback<> onEntered)
{
    call(academy::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

// Positions in `info` count from 1 here. A room id of 0 means that the player studies nowhere;
// `room` then keeps its former content, so isInRoom has to be asked, not `room`.
void AcademyViewModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    const int roomID = info.at(1).int32();
    const int level = info.at(2).int32();
    const Amount exp = info.at(3).integer();
    auto rooms = answer["teamList"].map(AcademyRoomRow::from);
    if (roomID > 0)
        room = RoomInfo::from(answer);

    myRoomID = roomID;
    isInRoom = roomID > 0;
    academyLevel = level;
    academyExp = exp;
    roomList = std::move(rooms);
    // A missing time becomes 0, which lies in the past and so means no waiting. The experience
    // factor falls back to 1, which changes nothing when multiplied.
    coolTime = info.at(4).integerOr(0);
    roomTime = info.at(6).integerOr(0);
    accountInfo = AccountInfo::from(info.at(7));
    expConfig = answer["config"].at(1).numberOr(1);
}

void AcademyViewModel::mapRoom(const Value& answer)
{
    if (answer["teamInfo"].size() > 0)
        room = RoomInfo::from(answer);
}

// Records only the membership. The seats come from mapRoom, which the callers run first.
void AcademyViewModel::joinRoom(int teamID)
{
    myRoomID = teamID;
    isInRoom = true;
}

// Entering is only looking in: isInRoom and myRoomID stay as they are until a seat is taken.
void AcademyViewModel::reqEnterRoom(int teamID, Callback<> onComplete)
{
    call(academy::enterRoom, {{"teamID", teamID}}, [=, this](const Value& answer) {
        const Seconds endsAt = answer["info"].at(1).integer();
        room = RoomInfo::from(answer);
        roomTime = endsAt;
        onComplete();
    });
}

void AcademyViewModel::reqSitDown(int teamID, int deskIndex, Callback<SitState> onComplete)
{
    call(academy::sitDown, {{"teamID", teamID}, {"seatID", deskIndex}}, [=, this](const Value& answer) {
        const auto sitState = static_cast<SitState>(answer["info"].at(2).int32());
        // The seats are updated even when the player didn't get his, so the screen can show who
        // holds them now.
        mapRoom(answer);
        if (sitState == SitState::seated)
            joinRoom(teamID);
        onComplete(sitState);
    });
}

void AcademyViewModel::reqRobSit(int teamID, int deskIndex, const AcademySeatRow& holder,
                                 Callback<RobOutcome> onComplete)
{
    const Value request{{"cmd", academy::robSeat.code},
                        {"teamID", teamID},
                        {"seatID", deskIndex},
                        {"userID", holder.userID},
                        {"enemyPropID", holder.look.honorID}};
    call(request, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        const RobOutcome outcome{.sitSuccess = static_cast<RobResult>(info.at(1).int32()),
                                 .sitState = static_cast<RobState>(info.at(3).int32()),
                                 .robCoolTime = info.at(4).integerOr(0)};
        mapRoom(answer);
        // Both values must agree before the player counts as seated: `won` with the state `none`
        // joins the room, while `won` with another state does not.
        if (outcome.sitState == RobState::none &&
            (outcome.sitSuccess == RobResult::won || outcome.sitSuccess == RobResult::seatedFreely))
            joinRoom(teamID);
        onComplete(outcome);
    });
}

void AcademyViewModel::reqCreateRoom(Callback<> onComplete)
{
    call(academy::createRoom, {}, [=, this](const Value& answer) {
        const Seconds endsAt = answer["info"].at(1).integer();
        room = RoomInfo::from(answer);
        roomTime = endsAt;
        accountInfo = AccountInfo::from(answer["info"].at(2));
        // Sets the flag without joinRoom because no room id is read from this answer; myRoomID
        // keeps its value until the next entry.
        isInRoom = true;
        // The ticket leaves the local stock only once the answer has come, so an unanswered
        // request takes nothing from it.
        spendItem(academyTicket, 1, "Создать комнату в ханьлинь");
        onComplete();
    });
}

void AcademyViewModel::reqReserch(Callback<> onComplete)
{
    call(academy::research, {}, [=, this](const Value& answer) {
        const int level = answer["info"].at(1).int32();
        academyExp = answer["info"].at(2).integer();
        // One chained assignment gives the model and the player's record the same level, so the
        // two can't drift apart.
        userModel().edit([&](PlayerRecord& record) { academyLevel = record.academyLv = level; });
        onComplete();
    });
}

void AcademyViewModel::reqInquire(std::int64_t userID, Callback<const std::optional<InquireInfo>&> onComplete)
{
    // The user id is 64 bits wide and travels as text. Nothing is kept in the model; the result
    // goes only to the callback.
    call(academy::inquire, {{"userID", std::to_string(userID)}}, [=](const Value& answer) {
        onComplete(answer["info"].size() > 0 ? std::optional(InquireInfo::from(answer["info"])) : std::nullopt);
    });
}

void AcademyViewModel::reqProtect(int teamID, int deskIndex, Callback<bool> onComplete)
{
    call(academy::protect, {{"teamID", teamID}, {"seatID", deskIndex}}, [=, this](const Value& answer) {
        const Amount gold = answer["info"].at(1).integer();
        mapRoom(answer);
        // The answer carries the gold that remains, not the amount spent, so it replaces the total
        // instead of being subtracted.
        userModel().setTotal(AwardEntry::resource(Resource::gold, gold));
        spendItem(protectiveSuit, 1, "Защита в ханьлинь");
        onComplete(answer["info"].at(2).int32Or(0) == 1);
    });
}

bool AcademyViewModel::isCoolingDown() const
{
    // The final second still counts as waiting.
    return timelib::getCurTime() <= coolTime;
}

bool AcademyViewModel::canRob(const AcademySeatRow& holder) const
{
    return !isInRoom && !holder.isPlayer() && !holder.isProtected() &&
           mayChallenge(Disputant::of(AcademySeatRow::own()), Disputant::of(holder), currentRule());
}

bool AcademyViewModel::getCanUse() const
{
    // The seat is looked up in the room on the screen, so without a seat there the answer is
    // false. In the multiple-use mode protection can be extended until it reaches the end of the
    // study: with an end at 1000, a seat protected until 400 is offered more, one protected until
    // 1000 is not. In the other mode any running protection rules out the offer.
    const AcademySeatRow* own = room.ownSeat();
    return own && (userModel().isMultiUseHuangC ? roomTime > own->protectedUntil : !own->isProtected());
}

bool AcademyViewModel::getIsShowTip() const
{
    const AcademySeatRow* own = room.ownSeat();
    // protectedUntil holds a special mark here instead of a time, so it's tested for equality and
    // not against the clock.
    return own && own->protectedUntil == creatorProtectionMark;
}

bool AcademyViewModel::getIsBookUpgrade() const
{
    const auto levels = serverData().table<AcademyLvRow>();
    // Looks one level ahead: at level 3 it reads row 4, and if that asks for 500 experience, 500
    // is enough and 499 is not. The last level has no next row and gives false.
    const AcademyLvRow* next = levels.find(std::int64_t{academyLevel} + 1);
    return next && next->academyExp <= academyExp;
}

} // namespace academy
