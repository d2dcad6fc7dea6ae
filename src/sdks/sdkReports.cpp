// The reports of Sdk to the channel, which reads their values by position.
#include "data/runtimeData.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"

#include <algorithm>

namespace {

constexpr const char* appName = "Vermilion";
// The boundary itself counts as female: figure 999 is reported as "男", figure 1000 as "女".
constexpr int firstFemaleFigure = 1000;

/// Outside iOS these go through the newer of the SDK's two operations.
constexpr std::array newerEvents = {
    RoleEvent::prisonOpened,   RoleEvent::yamenOpened,    RoleEvent::allianceJoined, RoleEvent::chatSent,
    RoleEvent::rechargeOpened, RoleEvent::rechargeClosed, RoleEvent::firstStageWon,  RoleEvent::mainMissionClaimed,
};

} // namespace

void Sdk::submitExtraData(RoleEvent event, int eventNum) const
{
    const RuntimeData& runtime = runtimeData();
    const AreaEntry* area = runtime.getAreaConfig();
    // Every role report needs the chosen area, so one without it, or outside the game, is dropped
    // silently.
    if (!runtime.isInGame || !area)
        return;
    const UserModel& user = userModel();
    const std::string& alliance = user.alliance.allianceName;
    const int fromArea = area->fromArea.value_or(0);
    // The channel reads these by position, so an absent value needs a placeholder and never a gap:
    // no alliance is sent as "无". The area's type and name each stand twice, as does `fromArea`,
    // and the repeats must stay, or all that follows would shift.
    const Value report = Value::list(runtime.uid, user.userID, user.nickName, user.officeLV, appName, area->areaType,
                                     area->name, area->areaType, area->name, event, user.roleCreateTime,
                                     user.figureID >= firstFemaleFigure ? "女" : "男", player::getInfluence(),
                                     user.vipLV, 1, "元宝", user.gold, user.alliance.allianceID,
                                     alliance.empty() ? "无" : alliance, eventNum, fromArea, fromArea);
    // iOS uses the older operation for every event. Elsewhere `chatSent` goes to the newer one,
    // while `entered` or `firstDayReward` stays with the older.
    if (!runtime.isIOS() && std::ranges::count(newerEvents, event) > 0)
        nativeBridge().submitExtraData_new(report.items());
    else
        nativeBridge().submitExtraData(report.items());
}

void Sdk::submitOlExtraEvent(ProgressCode code, std::string_view text) const
{
    // Outside iOS the code and its text are all that is sent. The iOS report below carries the
    // player's state instead and leaves `text` out.
    if (!runtimeData().isIOS())
        return nativeBridge().submitOlExtraEvent(static_cast<int>(code), text);
    const UserModel& user = userModel();
    const AreaEntry* area = runtimeData().getAreaConfig();
    const int areaType = area ? area->areaType : 0;
    // Steps such as `routeRequested` can come before an area or a role exists. The number 0 then
    // fills the place of each missing text, so that the later values keep their positions.
    const Value areaName = area ? Value(area->name) : Value(0);
    const Value nickName = user.nickName.empty() ? Value(0) : Value(user.nickName);
    nativeBridge().submitExtendType(
        Value::list(code, areaType, areaType, user.userID, areaName, areaName, nickName, user.officeLV, user.gold)
            .items());
}
