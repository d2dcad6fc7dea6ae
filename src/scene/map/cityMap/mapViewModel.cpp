/*
 * Decides what the city map may offer, and sends its three requests for rewards: for a gift code,
 * for an update and for sharing. The state lies in scene memos and not in the view model, so the
 * static checks here and the side buttons read the same data. On success each request brings the
 * memo it concerns up to date, if there is one, books the awards with the user model, and then
 * runs the caller's callback, which thus finds everything already settled.
 */
#include "scene/map/cityMap/mapViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/loginMemos.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/cityMap.hpp"
#include "rules/raidDay.hpp"

namespace cityMap {
namespace {

constexpr Seconds giftCodeCoolDown = 5;

struct GiftCodeMemo {
    /// No code is sent before this game time.
    Seconds CDKeyCoolTime = 0;
};

// The numbers are those that the server's answer carries.
enum class CodeStat { accepted = 0, unknown = -1, noGift = -2, used = -3 };

void tell(CodeStat result)
{
    // Any other number shows no toast, but reqCDKey still treats it as a refusal.
    switch (result) {
    case CodeStat::accepted: gUI::toast("Подарочный код принят"); break;
    case CodeStat::unknown: gUI::toast("Такого подарочного кода нет"); break;
    case CodeStat::noGift: gUI::toast("Подарков по этому коду больше нет"); break;
    case CodeStat::used: gUI::toast("Этот подарочный код уже использован"); break;
    }
}

} // namespace

ShareOffer ShareOffer::from(const Value& row)
try {
    // The row is read by position. `countedUntil` stays 0, so the login handler must set it right
    // afterwards: with 0, the next call of lapseAtMidnight would clear counts that are still good.
    return {.isPresent = row.size() > 0,
            .perDay = row.at(1).int32Or(0),
            .takenToday = row.at(3).int32Or(0),
            .possibleRewards = awardsFrom(row.at(4))};
} catch (const BadAnswer&) {
    return {};
}

void ShareOffer::lapseAtMidnight()
{
    ShareOffer& offer = sceneData<ShareOffer>();
    // Both the city map and its registration call this at the change of day. The first call moves
    // the limit on to the next midnight, so the second returns here, and counts from a fresh login
    // are kept.
    if (timelib::getCurTime() < offer.countedUntil)
        return;
    offer.takenToday = 0;
    offer.countedUntil = timelib::get24Sec();
    sceneData<WelfareMemo>().shareGiftsLeft = 0;
}

bool MapViewModel::isOpenRaid()
{
    if (!serverData().has(RaidRow::table))
        return false;
    const Seconds now = timelib::getCurTime();
    // One reading of the clock serves both the day's table and the test, so the two cannot
    // disagree.
    return raidDay::isRunning(raidDay::dayTable(now, serverData().table<RaidRow>().rows()), now);
}

bool MapViewModel::isUpdateOffered()
{
    const UpdateRewardMemo& offer = sceneData<UpdateRewardMemo>();
    const RuntimeData& build = runtimeData();
    const bool isForThisBuild =
        offer.gameID == build.gameID && offer.subAppID == build.subAppID && offer.channelID == build.channelID;
    // The offer holds for the build it invites and for those that have reached the new version.
    // With 10 invited and 12 as the new version, builds 10, 12 and 13 are offered it, and 11 is
    // not.
    return userModel().isOpenUpdate && offer.version > 0 && !offer.isTaken && isForThisBuild &&
           (build.ver == offer.invitedVersion || isUpdated());
}

bool MapViewModel::isUpdated()
{
    return runtimeData().ver >= sceneData<UpdateRewardMemo>().version;
}

std::string MapViewModel::getUpdateText()
{
    return sceneData<UpdateRewardMemo>().isTaken ? "Обновление установлено,\nполучите награду!"
                                                 : "Ваша милость,\nпришла весть об обновлении";
}

void MapViewModel::reqCDKey(const std::string& code, Callback<const Awards&> onAccepted)
{
    // Only a refusal starts the wait: refused at 100, the player is held off through 104 and may
    // send again at 105.
    if (sceneData<GiftCodeMemo>().CDKeyCoolTime > timelib::getCurTime()) {
        gUI::toast("Превышена частота ввода, попробуйте позже");
        return;
    }
    call(cityMap::exchangeCode, {{"guid", userModel().guid}, {"code", code}}, [=](const Value& answer) {
        const auto result = static_cast<CodeStat>(answer["codeStat"].at(1).int32());
        const Awards awards = awardsFrom(answer["info"]);
        tell(result);
        if (result != CodeStat::accepted) {
            sceneData<GiftCodeMemo>().CDKeyCoolTime = timelib::getCurTime() + giftCodeCoolDown;
            return;
        }
        // Booked before and apart from the callback, so the player gets the awards even if the
        // window no longer reacts.
        userModel().award(awards);
        onAccepted(awards);
    });
}

void MapViewModel::reqPropDraw(Callback<const Awards&> onComplete)
{
    const RuntimeData& build = runtimeData();
    call(cityMap::takeUpdateReward,
         {{"clientVer", std::to_string(build.ver)},
          {"appID", build.gameID},
          {"subAppID", build.subAppID},
          {"channelID", build.channelID}},
         [=](const Value& answer) {
             const Awards awards = awardsFrom(answer["info"]);
             // Ends the offer at once, as isUpdateOffered checks this flag.
             sceneData<UpdateRewardMemo>().isTaken = true;
             userModel().award(awards);
             onComplete(awards);
         });
}

void MapViewModel::reqGetShareAward(Callback<const Awards&> onComplete)
{
    call(cityMap::takeShareReward, {{"guid", userModel().guid}}, [=](const Value& answer) {
        const Awards awards{AwardEntry::from(answer["reward"])};
        // The two counts move together, one down and one up, without asking the server again. The
        // side button's mark reads the first of them.
        --sceneData<WelfareMemo>().shareGiftsLeft;
        ++sceneData<ShareOffer>().takenToday;
        userModel().award(awards);
        onComplete(awards);
    });
}

} // namespace cityMap
