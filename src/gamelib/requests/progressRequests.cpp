/*
 * Reports numbered steps of a player's progress and remembers on the device which are done,
 * separately for each account and server. A step is first judged due or not, then told to the SDK,
 * then sent, and it is written down in the answer's callback. Claiming a day's reward ends by
 * reporting that day's step through the same path. The share request stands apart and only
 * refreshes a count.
 */
#include "gamelib/requests/progressRequests.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/loginMemos.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/cityMap.hpp"
#include "rules/commands/requests.hpp"
#include "rules/commands/sevenDays.hpp"
#include "sdks/sdk.hpp"

#include <algorithm>

namespace {

constexpr int firstPoint = 1;
constexpr int firstSdkPoint = 3;
/// Counted every time, and for every player.
constexpr int repeatedPoint = 26;
constexpr int firstSevendayPoint = 27;
constexpr int lastPoint = 33;
/// From a point's id to its progress code.
constexpr int sdkCodeOffset = 18;

// Gives a reference into the user model's own tree, not a copy. A point pushed through it is
// therefore already in `buryPoint` when that is saved.
Value& donePoints()
{
    return userModel().buryPoint.slot(userModel().guid).slot(std::to_string(runtimeData().areaType.value_or(0)));
}

bool isDone(int pointID)
{
    return std::ranges::count(donePoints().items(), Value(pointID)) > 0;
}

bool isDue(int pointID)
{
    // Point 1 opens the way, and only while the list is empty. Point 5 is due when 1 is in the
    // list and 5 is not. With a list that holds other points but not 1, nothing is due except the
    // repeated point.
    const bool isFollowed = isDone(firstPoint) || (pointID == firstPoint && donePoints().size() == 0);
    return pointID == repeatedPoint || (isFollowed && !isDone(pointID));
}

Value pointReport(int pointID)
{
    const RuntimeData& runtime = runtimeData();
    const UserModel& user = userModel();
    return {{"cmd", requests::pointReport.code},
            {"isAsyn", 1},
            {"pointID", pointID},
            {"uID", runtime.uid},
            {"userID", user.userID},
            {"officeLv", user.officeLV},
            // The first points come before there is a role.
            {"influence", runtime.isInGame ? player::getInfluence() : 0},
            {"deviceID", runtime.deviceID},
            {"deviceOS", runtime.deviceOS},
            {"deviceType", runtime.deviceType},
            {"deviceVer", runtime.deviceVer},
            {"IDFA", runtime.idfa},
            {"subAppID", runtime.subAppID},
            {"gameID", runtime.gameID},
            {"channelID", runtime.channelID},
            {"clientVer", runtime.ver}};
}

} // namespace

namespace gReq {

void reqSubmitPoint(int pointID, Callback<> onComplete, bool isSend)
{
    const bool isCounted = isSend && isDue(pointID);
    // Points 1 and 2 have no SDK event. The others are shifted by the offset: 3 becomes code 21
    // and 33 becomes 51. The event does not wait for the server's answer.
    if (isCounted && pointID >= firstSdkPoint && pointID <= lastPoint)
        sdk().submitOlExtraEvent(static_cast<ProgressCode>(pointID + sdkCodeOffset));
    const auto onAnswer = [=](const Value&) {
        // Checked again because the list may have changed since the sending, and because the
        // repeated point is due each time: it is stored once, however often it is reported.
        if (isCounted && !isDone(pointID)) {
            donePoints().push(pointID);
            storageData().savePoint(userModel().buryPoint);
        }
        tryCall(onComplete);
    };
    // A call that is not sent still reaches `onAnswer`, so a screen that waits for `onComplete`
    // goes on. With the switch off, a due point is thus recorded without a request.
    gNet().call(
        {.data = pointReport(pointID), .ackFunc = onAnswer, .isSend = isCounted && userModel().isOpenBuryPoint});
}

void reqSevenday(int days, Callback<const Awards&> onComplete)
{
    const UserModel& user = userModel();
    gNet().call(
        {.data = {{"cmd", sevenDays::claim.code}, {"userID", user.userID}, {"officeLv", user.officeLV}, {"days", days}},
         .ackFunc = [=](const Value& answer) {
             const Awards reward = awardsFrom(answer["reward"]);
             // The record is changed before the completion, which may then read the new totals.
             userModel().award(reward);
             tryCall(onComplete, reward);
             if (days == 1)
                 sdk().submitExtraData(RoleEvent::firstDayReward);
             // Days follow one another from the first seven-day point: day 1 gives 27 and day 7
             // gives 33, the last point.
             reqSubmitPoint(firstSevendayPoint + days - 1);
         }});
}

void reqSubmitShare(Callback<> onComplete)
{
    gNet().call({.data = {{"cmd", cityMap::reportShare.code}},
                 .ackFunc = [onComplete = std::move(onComplete)](const Value& answer) {
                     // An answer without the count is taken as no gifts left.
                     sceneData<WelfareMemo>().shareGiftsLeft = answer["giftTimes"].int32Or(0);
                     tryCall(onComplete);
                 }});
}

} // namespace gReq
