// Analytics: what the player does, posted to the log server without waiting for its answer.
#pragma once

#include "util/service.hpp"
#include "util/value.hpp"

enum class LogType {
    deviceActivate = 1,
    deviceStart,
    deviceSuspend,
    deviceResume,
    accountLogin,
    roleRegister,
    roleLogin,
    scene,
    mainMission,
    promotion,
    servantUpgrade,
    recharge,
    goldUse,
    itemUse,
    enterAlliance,
    login,
    activate,
    accountRegister,
};

/// Each type reads only its own group of fields.
struct LogEvent {
    LogType logType{};

    std::string sceneName;

    int mainMissionID = 0;
    std::string mainMissionName;

    int servantID = 0;
    int servantLV = 0;

    /// An order's id, or a product's position.
    Value payID = 0;
    std::string payName;
    Amount payNum = 0;
    Value payState = 0;

    int allianceID = 0;
    std::string allianceName;

    int propID = 0;
    std::string propName;
    Amount propCurNum = 0;
    Amount propCostNum = 0;
    std::string propCostWay;

    /// For `login`: 0 on entering a server, 1 on leaving it for another.
    int loginType = 0;
    std::int64_t userIDNew = 0;
    std::string userNameNew;

    Amount useGold = 0;
};

/// Logs the first launch, suspends and resumes by itself.
class LogServerUtil : public Service<LogServerUtil> {
public:
    LogServerUtil();

    void doLog(const LogEvent& event);
    void logGoldUse(Amount gold) { doLog({.logType = LogType::goldUse, .useGold = gold}); }
    /// Call it once the item has been taken; `way` names the use.
    void logItemUse(int propID, Amount count, std::string way);

    /// Only the route data says whether anything may be sent, so events wait until it is there.
    void sendWaiting();

private:
    struct Post {
        std::string_view path;
        std::string body;
    };
    std::vector<Post> waiting;
};

inline LogServerUtil& logServerUtil()
{
    return LogServerUtil::instance();
}
