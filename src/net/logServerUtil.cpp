/*
 * Turns game events into numbered records and posts them to the log server. doLog builds the path
 * and the JSON body at once, queues them and calls sendWaiting, which leaves the queue alone until
 * the route data is there and then empties it in order. The bodies come from shared beginnings:
 * fieldsOf picks the common, role or short one and appends what the event type needs. The answer's
 * status is only printed, so a failed post is not queued again.
 */
#include "net/logServerUtil.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "util/diagnostics.hpp"

#include <fmt/chrono.h>

namespace {

/// By LogType.
constexpr std::array<std::string_view, 18> paths = {
    "client/device_activate",
    "client/device_start",
    "client/device_suspend",
    "client/device_resume",
    "client/account_login",
    "client/role_register",
    "client/role_login",
    "client/scene_event",
    "client/story_line_task",
    "client/promotion_event",
    "client/follower_upgrade",
    "client/recharge_event",
    "client/gold_ingot_consume",
    "client/item_consume",
    "client/enter_alliance",
    "login",
    "activate",
    "client/account_register",
};

/// An event is a record whose keys count up from "0".
class Fields {
public:
    // The fold appends from left to right, so the order of the arguments decides the keys: a value
    // put in the middle renumbers all that follow it.
    template <class... Values>
    Fields& add(Values&&... values)
    {
        (append(Value(std::forward<Values>(values))), ...);
        return *this;
    }
    std::string json() const { return record.dump(); }

private:
    // The size before the insertion is the next free key: the first value gets "0", the second
    // "1".
    void append(Value value) { record.set(std::to_string(record.size()), std::move(value)); }

    Value record = Value::record();
};

std::string localTime()
{
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(static_cast<std::time_t>(device().wallClock())));
}

// Fills keys "0" to "12". Off Android the last two are empty texts rather than left out, since
// whatever is added next would otherwise move from "13" to "11".
Fields commonFields()
{
    const RuntimeData& runtime = runtimeData();
    const NativeBridge& bridge = nativeBridge();
    const bool isAndroid = settings().device == DeviceKind::android;
    return Fields()
        .add(bridge.getGameID(), bridge.getChannelID(), runtime.deviceID, runtime.deviceID, localTime(), "")
        .add(runtime.deviceType, runtime.deviceType, runtime.deviceOS, runtime.deviceVer, runtime.ver)
        .add(isAndroid ? bridge.getVersionCode() : "", isAndroid ? bridge.getPackageName() : "");
}

/// How "login" and "activate" begin.
Fields shortFields()
{
    const RuntimeData& runtime = runtimeData();
    return Fields().add(runtime.deviceType, runtime.deviceOS, nativeBridge().getGameID(), runtime.deviceID, "", "",
                        nativeBridge().getChannelID());
}

// The defaults are evaluated at each call, so they name the current player; roleRegister and
// roleLogin pass the event's own id and name instead. Gold and office level come from userModel
// either way. These seven values take keys "13" to "19", so an event's own values begin at "20".
Fields roleFields(std::int64_t userID = userModel().userID, const std::string& name = userModel().nickName)
{
    const RuntimeData& runtime = runtimeData();
    return commonFields().add(runtime.uid, runtime.areaType.value_or(0), runtime.areaName, userID, name,
                              userModel().gold, userModel().officeLV);
}

Fields fieldsOf(const LogEvent& event)
{
    const RuntimeData& runtime = runtimeData();
    switch (event.logType) {
    case LogType::deviceActivate:
    case LogType::deviceStart:
    case LogType::deviceSuspend:
    case LogType::deviceResume: break;
    case LogType::accountLogin:
    case LogType::accountRegister: return commonFields().add(runtime.uid);
    case LogType::roleRegister:
    case LogType::roleLogin: return roleFields(event.userIDNew, event.userNameNew);
    case LogType::scene: return roleFields().add(event.sceneName);
    case LogType::mainMission: return roleFields().add(event.mainMissionID, event.mainMissionName);
    case LogType::promotion: return roleFields();
    case LogType::servantUpgrade: return roleFields().add(event.servantID, event.servantLV);
    case LogType::recharge: return roleFields().add(event.payID, event.payName, event.payNum, event.payState);
    case LogType::goldUse: return roleFields().add(event.useGold);
    case LogType::itemUse:
        return roleFields().add(event.propID, event.propName, event.propCurNum, event.propCostNum, event.propCostWay);
    case LogType::enterAlliance: return roleFields().add(event.allianceID, event.allianceName);
    // The short beginning ends at key "6", so these seven values take "7" to "13".
    case LogType::login:
        return shortFields().add(runtime.uid, event.userIDNew, runtime.areaType.value_or(0), event.loginType,
                                 localTime(), runtime.endGameTime - runtime.startGameTime, userModel().officeLV);
    case LogType::activate: {
        const std::string package = nativeBridge().getPackageName();
        return shortFields().add(package.empty() ? "trevinЭмулятор" : package, runtime.ver, localTime());
    }
    }
    // The four device events end here, with nothing beyond the common fields.
    return commonFields();
}

// False while the route data is missing, so early events are queued and then judged again in
// sendWaiting.
bool isRefusedByRoute()
{
    return runtimeData().routeData && runtimeData().other().isOpenLogServer;
}

} // namespace

LogServerUtil::LogServerUtil()
{
    device().suspended.connect(this, [this] { doLog({.logType = LogType::deviceSuspend}); });
    device().resumed.connect(this, [this] { doLog({.logType = LogType::deviceResume}); });
    // If the route data is not there yet, both events stay in the queue until a later call of
    // doLog or sendWaiting.
    if (storageData().takeFirstLaunch()) {
        doLog({.logType = LogType::deviceActivate});
        doLog({.logType = LogType::activate});
    }
}

void LogServerUtil::doLog(const LogEvent& event)
{
    // A scene event without a chosen server is dropped, not queued; the other types go on, with 0
    // for a missing area type.
    const bool hasServer = runtimeData().areaType && !runtimeData().areaName.empty();
    if (isRefusedByRoute() || (event.logType == LogType::scene && !hasServer))
        return;
    // LogType starts at 1 and the table at 0, so accountRegister, 18, reads entry 17. A LogEvent
    // left at type 0 wraps to a huge index and at() throws. The body is made here, so its time,
    // gold and level are those of the event even when it is sent later.
    waiting.push_back({.path = paths.at(static_cast<std::size_t>(event.logType) - 1), .body = fieldsOf(event).json()});
    sendWaiting();
}

void LogServerUtil::logItemUse(int propID, Amount count, std::string way)
{
    // An id without a row is still logged, with an empty name. With 10 held and 3 used, the event
    // carries 7 left and 3 spent.
    const PropRow* row = serverData().tables().find<PropRow>(propID);
    doLog({.logType = LogType::itemUse,
           .propID = propID,
           .propName = row ? row->name : "",
           .propCurNum = userModel().propNumber(propID),
           .propCostNum = count,
           .propCostWay = std::move(way)});
}

void LogServerUtil::sendWaiting()
{
    if (!runtimeData().routeData)
        return;
    const std::string& base = settings().testNet ? settings().testLogUrl : settings().logUrl;
    // The queue is emptied before the loop, so a return inside it discards the events not yet sent
    // instead of keeping them for another try.
    for (auto& [path, body] : std::exchange(waiting, {})) {
        if (isRefusedByRoute() || base.empty())
            return;
        // The handler keeps only a view of the path; it points to a literal in the table above, so
        // it is still valid when the answer comes.
        http().send(
            this,
            {.url = base + std::string(path), .body = std::move(body), .deadlineSeconds = settings().requestDeadline},
            [path](const HttpResponse& response) {
                debugPrint(fmt::format("analytics {}: status {}", path, response.status));
            });
    }
}
